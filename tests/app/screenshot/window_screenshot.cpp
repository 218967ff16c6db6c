// Draws the window with a scanned list into a PNG file, for the README:
//   window_screenshot [--suggested] OUTPUT.png [MENU.png PREVIEW.png]
// --suggested: the English columns filled by 英語名を補完 (Ctrl+E) first.
// With the two more names it also draws the screen with the grid's context menu
// open, and the rename preview's table once English names are typed.
// A small tree of tagged MP3 files is made in a temporary folder; the window is
// the real one, with its folder picker answered by a script, and the Open and
// MP3 scan buttons clicked as a user would. Run it on a real display (or Xvfb)
// so that fonts render as a user sees them.

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "app/main_window.h"
#include "app/outcome_table_dialog.h"
#include "scripted_dialogs.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace {

using namespace musictidy;
using namespace musictidy::testing;

struct DemoSong {
    const char* path;  // below the music folder
    std::string bytes;
};

// A few albums as people keep them: tags of every ID3 version, Japanese and
// English names, an upper-case extension, and files that are not music.
std::vector<DemoSong> DemoSongs() {
    return {
        {"J-Pop/いきものがかり/01 ありがとう.mp3", Mp3WithId3v2Artists({"いきものがかり"}, 4)},
        {"J-Pop/いきものがかり/02 ブルーバード.mp3", Mp3WithId3v2Artists({"いきものがかり"}, 3)},
        {"J-Pop/宇多田ヒカル/First Love.mp3", Mp3WithId3v2Artists({"宇多田ヒカル"}, 3)},
        {"J-Pop/米津玄師/Lemon.mp3", Mp3WithId3v2Artists({"米津玄師"}, 4)},
        {"J-Pop/YOASOBI/夜に駆ける.mp3", Mp3WithId3v2Artists({"YOASOBI"}, 4)},
        {"J-Pop/レミオロメン/粉雪.mp3", Mp3WithId3v2Artists({"レミオロメン"}, 3)},
        {"J-Pop/スキマスイッチ/ボクノート.mp3", Mp3WithId3v2Artists({"スキマスイッチ"}, 3)},
        {"演歌/石川さゆり/天城越え.mp3", Mp3WithId3v2Artists({"石川さゆり"}, 3)},
        {"Rock/Queen/Bohemian Rhapsody.MP3", Mp3WithId3v1Artist("Queen")},
        {"Rock/AC-DC/Back in Black.mp3", Mp3WithId3v2Artists({"AC/DC"}, 3)},
        {"クラシック/交響曲第9番 第4楽章.mp3",
         Mp3WithId3v2Artists({"カラヤン", "ベルリン・フィル"}, 4)},
        {"Jazz/Take Five.mp3", Mp3WithId3v2Artists({"Dave Brubeck Quartet"}, 2)},
        {"Jazz/ライナーノーツ.txt", "not music"},
        {"Rock/Queen/cover.jpg", "not music either"},
    };
}

constexpr QSize kWindowSize(1280, 600);

// The real table dialog, drawn into a file instead of waiting for the user.
class GrabbingDialogs : public ScriptedDialogs {
public:
    QString preview_output;
    bool ShowOutcomeTable(QWidget* parent, const OutcomeTable& table) override {
        OutcomeTableDialog dialog(parent, table);
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            QTest::qWait(200);
            dialog.grab().save(preview_output, "PNG");
        }
        return false;
    }
};

// The English columns as a user fills them, a few rows left for later.
void TypeSomeEnglishNames(TForm1& form) {
    auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    const char* const names[][3] = {{"01 ありがとう", "01 Arigatou", "Ikimonogakari"},
                                    {"02 ブルーバード", "02 Blue Bird", "Ikimonogakari"},
                                    {"First Love", "First Love", "Utada Hikaru"},
                                    {"Lemon", "", "Kenshi Yonezu"}};
    for (int row = 1; row < form.List().RowCount(); ++row) {
        for (const auto& [title, name, artist] : names) {
            if (form.List().Cell(2, row) == title) {
                grid->model()->setData(grid->model()->index(row, 3), QString::fromUtf8(name));
                grid->model()->setData(grid->model()->index(row, 4), QString::fromUtf8(artist));
            }
        }
    }
}

// The whole screen with the grid's context menu open over the window.
bool GrabContextMenu(TForm1& form, const QString& output) {
    auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    QMenu menu(grid);
    menu.addActions(grid->actions());
    const QPoint at =
        grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(3, 3)).center());
    menu.popup(at);
    if (!QTest::qWaitForWindowExposed(&menu)) {
        return false;
    }
    QTest::qWait(300);
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(output, "PNG");
    menu.close();
    return saved;
}

// Fits the columns the scan filled to their text, as a double click on a
// column border does, and shares what is left between the two English columns.
void FitColumns(TForm1& form) {
    auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    if (grid == nullptr) {
        return;
    }
    int used = 0;
    for (const int column : {0, 1, 2, 5}) {
        grid->resizeColumnToContents(column);
        used += grid->columnWidth(column);
    }
    const int english = std::max(100, (grid->viewport()->width() - used) / 2);
    for (const int column : {3, 4}) {
        grid->setColumnWidth(column, english);
    }
}

// 英語名を補完 from the grid's context menu with one cell current: the whole list. (A
// key press needs the window to be the active one, which a display without a window
// manager does not make it.)
void SuggestEnglishNames(TForm1& form) {
    auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    grid->setCurrentIndex(grid->model()->index(1, 3));
    for (QAction* action : grid->actions()) {
        if (action->objectName() == QStringLiteral("SuggestAction")) {
            action->trigger();
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool suggested = argc > 1 && std::string(argv[1]) == "--suggested";
    if (suggested) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr,
                     "usage: window_screenshot [--suggested] OUTPUT.png [MENU.png PREVIEW.png]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    TempDir work;
    const std::filesystem::path music = work.path() / "Music";
    for (const DemoSong& song : DemoSongs()) {
        WriteBytes(music / PathFromUtf8(song.path), song.bytes);
    }

    auto scripted = std::make_unique<GrabbingDialogs>();
    if (argc == 4) {
        scripted->preview_output = QString::fromLocal8Bit(argv[3]);
    }
    scripted->folder_answers.push_back(QString::fromStdString(Utf8FromPath(music)));
    GrabbingDialogs& dialogs = *scripted;
    TForm1 form(testing::TestPlaces(), std::move(scripted));
    form.setWindowState(Qt::WindowNoState);
    form.resize(kWindowSize);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "window_screenshot: the window was never shown\n");
        return 1;
    }

    for (const char* name : {"Button1", "Button6"}) {
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        if (button == nullptr) {
            std::fprintf(stderr, "window_screenshot: no button %s\n", name);
            return 1;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    for (const ScriptedDialogs::Box& box : dialogs.boxes) {
        std::printf("%s\n", box.text.toUtf8().constData());
    }
    if (form.List().RowCount() < 2) {
        std::fprintf(stderr, "window_screenshot: the scan listed nothing\n");
        return 1;
    }
    if (suggested) {
        SuggestEnglishNames(form);
    }
    FitColumns(form);
    QTest::qWait(200);  // let the last repaints through

    if (!form.grab().save(output, "PNG")) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        form.move(0, 0);
        TypeSomeEnglishNames(form);
        QTest::qWait(200);
        if (!GrabContextMenu(form, QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "window_screenshot: cannot draw the context menu\n");
            return 1;
        }
        form.PreviewRename();
    }
    return 0;
}
