// When a command's message box appears, the grid behind it already shows what
// the list holds: its rows, its cells and its column widths.

#include <gmock/gmock.h>

#include <QAbstractItemModel>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

// What the grid showed when a message box came up.
struct GridAtBox {
    QString text;
    int rows = 0;
    std::vector<int> widths;
    QString first_file;  // row 1, column 1
};

// Scripted dialogs that look at the grid whenever a message box is shown.
class GridWatchingDialogs : public ScriptedDialogs {
public:
    std::function<void(const QString& text)> at_box;

    void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                        const QString& text) override {
        if (at_box) {
            at_box(text);
        }
        ScriptedDialogs::ShowMessageBox(parent, icon, title, text);
    }
};

class GridBehindMessages : public WindowTest {
protected:
    void SetUp() override {
        WriteBytes(music_ / "a.mp3", Mp3WithId3v1Artist("Queen"));
        WriteBytes(music_ / "sub" / "b.mp3", Mp3WithId3v1Artist("Queen"));
        auto watching = std::make_unique<GridWatchingDialogs>();
        watching->at_box = [this](const QString& text) { seen_.push_back(Look(text)); };
        dialogs = watching.get();
        form = std::make_unique<TForm1>(testing::TestPlaces(), std::move(watching),
                                        WindowCommands(testing::TestPlaces()));
        ShowNormal();
    }

    GridAtBox Look(const QString& text) {
        const auto* grid = form->findChild<QTableView*>(QStringLiteral("StringGrid1"));
        GridAtBox look{text, grid->model()->rowCount(), {}, {}};
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            look.widths.push_back(grid->columnWidth(column));
        }
        look.first_file = grid->model()->index(1, 1).data().toString();
        return look;
    }

    TempDir work_;
    const std::filesystem::path music_ = work_.path() / "music";
    std::vector<GridAtBox> seen_;
};

TEST_F(GridBehindMessages, ScanAndLoadShowTheNewListBehindTheirMessage) {
    const std::string list_file = work_.Child("list.csv");
    WriteBytes(list_file,
               "\"h\"\r\n\"/m\",\"x.mp3\",\"x\",\"\",\"\",\"A\"\r\n\"/m\",\"y.mp3\"\r\n\"/m\","
               "\"z.mp3\"\r\n");
    const struct {
        const char* button;
        QString answer;
        QString message_start;
        int rows;
        std::vector<int> widths;
        std::vector<QString> first_files;  // the scan lists the files in the disk's order
    } cases[] = {
        {"Button6",
         {},
         QStringLiteral("検索件数：2"),
         3,
         {180, 220, 220, 220, 220, 180},
         {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}},
        {"Button4",
         QString::fromStdString(list_file),
         QStringLiteral("CSVファイルを読み込みました。"),
         4,
         {200, 400, 400, 400, 400, 500},
         {QStringLiteral("x.mp3")}},
    };
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(music_)));
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        seen_.clear();
        if (!c.answer.isEmpty()) {
            dialogs->file_answers.push_back(c.answer);
        }
        QTest::mouseClick(Button(c.button), Qt::LeftButton);
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_TRUE(seen_[0].text.startsWith(c.message_start)) << seen_[0].text.toStdString();
        EXPECT_EQ(seen_[0].rows, c.rows);
        EXPECT_EQ(seen_[0].widths, c.widths);
        EXPECT_THAT(c.first_files, ::testing::Contains(seen_[0].first_file))
            << seen_[0].first_file.toStdString();
    }
}

}  // namespace
}  // namespace musictidy::testing
