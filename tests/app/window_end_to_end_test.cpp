// The whole flow through the real window on real files: Open, MP3 scan, Save CSV,
// the English columns typed into the grid, Save and Load CSV, Rename, Sort by
// artist. Only the dialogs are scripted.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QTableView>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "support/tree_snapshot.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

// Every cell of the list, row by row.
std::vector<std::vector<std::string>> CellsOf(const MusicList& list) {
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(list.RowCount()));
    for (int row = 0; row < list.RowCount(); ++row) {
        for (int column = 0; column < list.ColumnCount(); ++column) {
            cells[static_cast<std::size_t>(row)].push_back(list.Cell(column, row));
        }
    }
    return cells;
}

// What a user types into one row of the grid.
struct TypedRow {
    const char* file_name;  // column 1 as the scan lists it
    const char* english_name;
    const char* english_artist;
};

class WindowEndToEnd : public WindowTest {
protected:
    void SetUp() override {
        // Names through PathFromUtf8: a narrow literal would be taken in the ANSI code
        // page on Windows.
        WriteBytes(music_ / PathFromUtf8("J-Pop/01 さくら.mp3"),
                   Mp3WithId3v2Artists({"いきものがかり"}, 3));
        WriteBytes(music_ / PathFromUtf8("J-Pop/アルバム/02 ありがとう.mp3"),
                   Mp3WithId3v2Artists({"いきものがかり", "Guest"}, 4));
        WriteBytes(music_ / PathFromUtf8("Rock/Live/03 地獄のハイウェイ.MP3"),
                   Mp3WithId3v1Artist("AC/DC"));
        WriteBytes(music_ / PathFromUtf8("Rock/歌詞.txt"), "not music");
        WriteBytes(music_ / "Rock" / "cover.jpg", "not music either");
        std::filesystem::create_directories(dest_);
    }

    QTableView* Grid() { return Find<QTableView>("StringGrid1"); }

    QString GridText(int row, int column) {
        return Grid()->model()->index(row, column).data().toString();
    }

    // The grid row whose column 1 shows `file_name`; -1 when none does.
    int GridRowOf(const QString& file_name) {
        const QAbstractItemModel* model = Grid()->model();
        for (int row = 1; row < model->rowCount(); ++row) {
            if (model->index(row, 1).data().toString() == file_name) {
                return row;
            }
        }
        return -1;
    }

    // Clicks the cell, as a user picks it, and types the text: the first key
    // opens the cell's editor, the rest goes into that editor.
    void ClickAndType(int row, int column, const QString& text) {
        QTableView* grid = Grid();
        const QModelIndex cell = grid->model()->index(row, column);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        ASSERT_EQ(grid->currentIndex(), cell);
        QTest::keyClick(grid, text.at(0).toLatin1());
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr) << "no editor opened on row " << row << " column " << column;
        ASSERT_EQ(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, text.mid(1));
    }

    // Ends the cell being edited with Enter. The item delegate commits the text
    // from the event loop, which runs between a user's key presses.
    void PressEnter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(Grid()->indexWidget(Grid()->currentIndex()), nullptr);
    }

    // Types a row's English name and artist; Enter ends every cell except,
    // when `end_last_with_enter` is false, the artist cell, left open.
    void TypeRow(const TypedRow& typed, bool end_last_with_enter) {
        const int row = GridRowOf(QString::fromUtf8(typed.file_name));
        ASSERT_GT(row, 0) << typed.file_name;
        ASSERT_NO_FATAL_FAILURE(ClickAndType(row, 3, QString::fromUtf8(typed.english_name)));
        ASSERT_NO_FATAL_FAILURE(PressEnter());
        EXPECT_EQ(form->List().Cell(3, row), typed.english_name);
        ASSERT_NO_FATAL_FAILURE(ClickAndType(row, 4, QString::fromUtf8(typed.english_artist)));
        if (end_last_with_enter) {
            ASSERT_NO_FATAL_FAILURE(PressEnter());
        }
    }

    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    TempDir work_;
    const std::filesystem::path music_ = work_.path() / PathFromUtf8("音楽");
    const std::filesystem::path dest_ = work_.path() / PathFromUtf8("整理済み");
    const QString list_file_ = QString::fromStdString(work_.Child("MusicList.csv"));
};

TEST_F(WindowEndToEnd, OpenScanSaveTypeLoadRenameSortKeepsEveryFile) {
    const TreeSnapshot original = SnapshotTree(music_);
    const QString music = QString::fromStdString(Utf8FromPath(music_));
    const QString dest = QString::fromStdString(Utf8FromPath(dest_));
    Create(WindowCommands(testing::TestPlaces()));
    ShowNormal();
    form->resize(1100, 650);

    // Open and MP3 scan. Qt's folder dialog gives '/' on Windows too; the list and the
    // messages show the system's separators.
    dialogs->folder_answers.push_back(QDir::fromNativeSeparators(music) + QStringLiteral("/"));
    Click("Button1");
    EXPECT_EQ(form->SelectedFolder(), music.toStdString());
    Click("Button6");
    ASSERT_EQ(Grid()->model()->rowCount(), 4);
    struct Scanned {
        const char* folder;
        const char* file_name;
        const char* without_extension;
        const char* artist;
    };
    const Scanned scanned[] = {
        {"/J-Pop", "01 さくら.mp3", "01 さくら", "いきものがかり"},
        {"/J-Pop/アルバム", "02 ありがとう.mp3", "02 ありがとう", "いきものがかり; Guest"},
        {"/Rock/Live", "03 地獄のハイウェイ.MP3", "03 地獄のハイウェイ", "AC/DC"},
    };
    for (const Scanned& expected : scanned) {
        const int row = GridRowOf(QString::fromUtf8(expected.file_name));
        ASSERT_GT(row, 0) << expected.file_name;
        EXPECT_EQ(GridText(row, 0),
                  music + QDir::toNativeSeparators(QString::fromUtf8(expected.folder)));
        EXPECT_EQ(GridText(row, 2), QString::fromUtf8(expected.without_extension));
        EXPECT_EQ(GridText(row, 3), QString());
        EXPECT_EQ(GridText(row, 4), QString());
        EXPECT_EQ(GridText(row, 5), QString::fromUtf8(expected.artist));
    }

    // Save CSV, then the English columns typed into the grid. The last cell is
    // still being edited when Save CSV is clicked: the typed text is saved all the same.
    dialogs->file_answers.push_back(list_file_);
    Click("Button3");
    const std::string first_save = ReadBytes(list_file_.toStdString());
    const TypedRow typed[] = {
        {"01 さくら.mp3", "01 Sakura", "Ikimonogakari"},
        {"02 ありがとう.mp3", "02 Arigatou.mp3", "Ikimonogakari"},
        {"03 地獄のハイウェイ.MP3", "03 Highway to Hell", "AC/DC"},
    };
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        ASSERT_NO_FATAL_FAILURE(TypeRow(typed[i], i + 1 < std::size(typed)));
    }
    ASSERT_NE(Grid()->indexWidget(Grid()->currentIndex()), nullptr);  // still editing
    dialogs->file_answers.push_back(list_file_);
    Click("Button3");
    EXPECT_EQ(Grid()->indexWidget(Grid()->currentIndex()), nullptr);
    const std::string second_save = ReadBytes(list_file_.toStdString());
    EXPECT_NE(second_save, first_save);
    EXPECT_NE(second_save.find("\"03 Highway to Hell\",\"AC/DC\",\"AC/DC\"\r\n"), std::string::npos)
        << second_save;
    for (const TypedRow& row : typed) {
        const int grid_row = GridRowOf(QString::fromUtf8(row.file_name));
        EXPECT_EQ(form->List().Cell(3, grid_row), row.english_name);
        EXPECT_EQ(form->List().Cell(4, grid_row), row.english_artist);
    }

    // Load CSV brings back exactly what was saved.
    const auto before_load = CellsOf(form->List());
    dialogs->file_answers.push_back(list_file_);
    Click("Button4");
    EXPECT_EQ(CellsOf(form->List()), before_load);
    EXPECT_EQ(Grid()->columnWidth(5), 500);
    EXPECT_EQ(ReadBytes(list_file_.toStdString()), second_save);

    // Rename: column 1 shows the new names; the files stay in their folders.
    Click("Button5");
    const char* const renamed[] = {"01 Sakura.mp3", "02 Arigatou.mp3", "03 Highway to Hell.MP3"};
    for (std::size_t i = 0; i < std::size(renamed); ++i) {
        const int row = GridRowOf(QString::fromUtf8(renamed[i]));
        ASSERT_GT(row, 0) << renamed[i];
        EXPECT_EQ(GridText(row, 0),
                  music + QDir::toNativeSeparators(QString::fromUtf8(scanned[i].folder)));
        EXPECT_EQ(GridText(row, 3), QString::fromUtf8(typed[i].english_name));
        EXPECT_EQ(form->List().Cell(1, row), renamed[i]);
    }
    EXPECT_TRUE(std::filesystem::exists(music_ / PathFromUtf8("J-Pop/アルバム/02 Arigatou.mp3")));
    const auto after_rename = CellsOf(form->List());

    // Sort by artist.
    dialogs->folder_answers.push_back(QDir::fromNativeSeparators(dest));
    Click("Button10");

    const TreeSnapshot sorted = SnapshotTree(dest_);
    const TreeSnapshot expected_sorted = {
        {"Ikimonogakari/01 Sakura.mp3", original.at("J-Pop/01 さくら.mp3")},
        {"Ikimonogakari/02 Arigatou.mp3", original.at("J-Pop/アルバム/02 ありがとう.mp3")},
        {"AC_DC/03 Highway to Hell.MP3", original.at("Rock/Live/03 地獄のハイウェイ.MP3")},
    };
    EXPECT_EQ(sorted, expected_sorted);
    const TreeSnapshot left_behind = SnapshotTree(music_);
    const TreeSnapshot expected_left = {
        {"Rock/歌詞.txt", original.at("Rock/歌詞.txt")},
        {"Rock/cover.jpg", original.at("Rock/cover.jpg")},
    };
    EXPECT_EQ(left_behind, expected_left);
    TreeSnapshot everything = left_behind;
    everything.insert(sorted.begin(), sorted.end());
    EXPECT_EQ(everything.size(), original.size());
    EXPECT_EQ(ContentsOf(everything), ContentsOf(original));
    // The sort leaves the list as it was: column 0 still names the old folders.
    EXPECT_EQ(CellsOf(form->List()), after_rename);

    // Every message, in order, each in a plain box titled with the program's name.
    const QString expected_messages[] = {
        QString::fromUtf8("選択したフォルダ：") + music,
        QString::fromUtf8("検索件数：3"),
        QString::fromUtf8("CSVファイルを保存しました。"),
        QString::fromUtf8("CSVファイルを保存しました。"),
        QString::fromUtf8("CSVファイルを読み込みました。\nデータ件数：3件"),
        QString::fromUtf8(
            "ファイル名の変更が終了しました。\n成功: 3 件\n失敗: 0 件\nスキップ: 0 件"),
        QString::fromUtf8("保存先：") + dest,
        QString::fromUtf8("一覧の行数：3"),
        QString::fromUtf8("アーティスト別の整理が完了しました。"),
    };
    ASSERT_EQ(dialogs->boxes.size(), std::size(expected_messages));
    for (std::size_t i = 0; i < std::size(expected_messages); ++i) {
        EXPECT_EQ(dialogs->boxes[i].text, expected_messages[i]) << "message " << i;
        EXPECT_EQ(dialogs->boxes[i].icon, QMessageBox::NoIcon) << "message " << i;
        EXPECT_EQ(dialogs->boxes[i].title, QStringLiteral("app_tests")) << "message " << i;
    }
    ASSERT_EQ(dialogs->save_requests.size(), 2u);
    EXPECT_EQ(dialogs->save_requests[0].initial_name, QStringLiteral("MusicList.csv"));
    EXPECT_TRUE(dialogs->folder_answers.empty());
    EXPECT_TRUE(dialogs->file_answers.empty());
    EXPECT_FALSE(form->RunningCommand());
}

// A list saved by Excel as "CSV (コンマ区切り)" is Shift_JIS: CSV読込 reads it, and a
// second message says how it was read.
TEST_F(WindowEndToEnd, ExcelsJapaneseCsvLoadsWithANoteAfterTheMessage) {
    const std::string excel = Utf8FromPath(work_.path() / "excel.csv");
    // "Folder,...", then /曲,さくら.mp3,さくら,Sakura,Band,バンド in code page 932.
    WriteBytes(PathFromUtf8(excel),
               std::string("Folder,File,Stem,English,Artist,Tag artist\r\n") +
                   "/\x8B\xC8,\x82\xB3\x82\xAD\x82\xE7.mp3,\x82\xB3\x82\xAD\x82\xE7,"
                   "Sakura,Band,\x83\x6F\x83\x93\x83\x68\r\n");
    Create(WindowCommands(testing::TestPlaces()));
    ShowNormal();
    dialogs->file_answers.push_back(QString::fromStdString(excel));
    Click("Button4");
    EXPECT_EQ(GridText(1, 1), QStringLiteral("さくら.mp3"));
    EXPECT_EQ(GridText(1, 5), QStringLiteral("バンド"));
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].text,
              QStringLiteral("CSVファイルを読み込みました。\nデータ件数：1件"));
    EXPECT_TRUE(dialogs->boxes[1].text.contains(QStringLiteral("Shift_JIS")));
    EXPECT_FALSE(dialogs->boxes[1].text.contains(QStringLiteral("Excel's")));
}

#ifdef MUSICTIDY_HAVE_SUGGEST
// A name corrected in the window is remembered past the window's end: after a
// restart, 英語名を補完 on another folder gives the corrected name.
TEST_F(WindowEndToEnd, ACorrectedNameIsSuggestedAgainAfterARestart) {
    const std::filesystem::path later = work_.path() / PathFromUtf8("新しい曲");
    WriteBytes(later / PathFromUtf8("07 さくら.mp3"), Mp3WithId3v2Artists({"いきもの　がかり"}, 3));
    Create(WindowCommands(testing::TestPlaces()));
    ShowNormal();
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(music_)));
    Click("Button1");
    Click("Button6");
    // The user's own English for the song; the artist as the dictionaries give it.
    ASSERT_NO_FATAL_FAILURE(
        TypeRow({"01 さくら.mp3", "01 Cherry Blossoms", "Ikimono-gakari"}, true));
    Click("Button5");
    ASSERT_GT(GridRowOf(QStringLiteral("01 Cherry Blossoms.mp3")), 0);
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    form->close();
    form.reset();

    Create(WindowCommands(testing::TestPlaces()));
    ShowNormal();
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(later)));
    Click("Button1");
    Click("Button6");
    Grid()->setFocus();
    Grid()->setCurrentIndex(Grid()->model()->index(1, 3));
    QTest::keyClick(Grid(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(GridText(1, 3), QStringLiteral("07 Cherry Blossoms"));
    EXPECT_EQ(GridText(1, 4), QStringLiteral("Ikimono-gakari"));
}
#endif

}  // namespace
}  // namespace musictidy::testing
