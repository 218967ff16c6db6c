#include <QAbstractItemView>
#include <QDir>
#include <QProgressBar>
#include <QTableView>
#include <stdexcept>

#include "support/test_places.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

using CommandRun = WindowTest;

const char* const kCommandButtons[] = {"Button1", "Button6", "Button3",
                                       "Button4", "Button5", "Button10"};

// Starts editing a cell with a key press, as a user does, and types the rest.
void TypeIntoCell(QTableView* grid, int row, int column, const QString& text) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, text.at(0).toLatin1());
    ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr);  // an editor is open
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

TEST_F(CommandRun, TypedCellTextIsInTheListWhenAButtonIsClicked) {
    // A button that takes the focus closes the editor itself; one that does not
    // (as on some platforms) relies on the window committing the edit.
    for (const Qt::FocusPolicy policy : {Qt::StrongFocus, Qt::NoFocus}) {
        std::string seen_header;
        std::string seen_data;
        WindowCommands commands = UnexpectedCommands();
        commands.load_list = [](MusicList& list, CommandUi&) { list.SetRowCount(3); };
        commands.save_list = [&](const MusicList& list, CommandUi&) {
            seen_header = list.Cell(3, 0);
            seen_data = list.Cell(4, 2);
        };
        Create(std::move(commands));
        ShowNormal();
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
        auto* grid = Find<QTableView>("StringGrid1");
        ASSERT_EQ(grid->model()->rowCount(), 3);

        TypeIntoCell(grid, 0, 3, QStringLiteral("English name"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TypeIntoCell(grid, 2, 4, QStringLiteral("Artist typed"));
        Button("Button3")->setFocusPolicy(policy);
        QTest::mouseClick(Button("Button3"), Qt::LeftButton);

        EXPECT_EQ(seen_header, "English name") << policy;
        EXPECT_EQ(seen_data, "Artist typed") << policy;
        EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr) << policy;
        EXPECT_EQ(form->List().Cell(4, 2), "Artist typed");
    }
}

TEST_F(CommandRun, FailureShowsTheErrorBoxAndTheWindowStays) {
    WindowCommands commands = UnexpectedCommands();
    commands.load_list = [](MusicList& list, CommandUi&) {
        list.SetRowCount(2);
        list.SetCell(0, 1, "/music");
        throw CommandError("読み込めません。");
    };
    commands.rename = [](MusicList&, CommandUi&) {
        throw std::runtime_error("ディスクがいっぱいです");
    };
    commands.sort_by_artist = [](const MusicList&, CommandUi&) {
        throw CommandError("\"/music/a\" に移動できません \"b\"");
    };
    Create(std::move(commands));
    ShowNormal();

    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    QTest::mouseClick(Button("Button10"), Qt::LeftButton);

    ASSERT_EQ(dialogs->boxes.size(), 3u);
    const char* const texts[] = {"読み込めません。.", "ディスクがいっぱいです.",
                                 "\"/music/a\" に移動できません \"b\""};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialogs->boxes[i].icon, QMessageBox::Critical);
        EXPECT_EQ(dialogs->boxes[i].title, QStringLiteral("app_tests"));
        EXPECT_EQ(dialogs->boxes[i].text, QString::fromUtf8(texts[i]));
    }
    // What the command changed before it failed stays, and is shown.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->RunningCommand());
    const auto* grid = Find<QTableView>("StringGrid1");
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("/music"));
    for (const char* name : kCommandButtons) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
}

TEST_F(CommandRun, NoSecondCommandStartsWhileOneRuns) {
    int saves = 0;
    WindowCommands commands = UnexpectedCommands();
    commands.save_list = [&](const MusicList&, CommandUi& ui) {
        ++saves;
        for (const char* name : kCommandButtons) {
            EXPECT_FALSE(Button(name)->isEnabled()) << name;
        }
        EXPECT_TRUE(Button("Button7")->isEnabled());
        form->Button3Click();
        form->Button4Click();
        ui.ProcessEvents();
    };
    Create(std::move(commands));
    ShowNormal();
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    for (const char* name : kCommandButtons) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
}

TEST_F(CommandRun, ClosingDuringACommandEndsTheProgramOnceItHasFinished) {
    bool finished = false;
    WindowCommands commands = UnexpectedCommands();
    commands.rename = [&](MusicList&, CommandUi& ui) {
        QTest::mouseClick(Button("Button7"), Qt::LeftButton);
        form->close();
        ui.ProcessEvents();
        EXPECT_TRUE(form->isVisible());
        finished = true;
    };
    Create(std::move(commands));
    ShowNormal();
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CommandRun, ButtonsRunTheirCommandsWithTheWorkingFolderAndPickedFiles) {
    std::vector<std::string> calls;
    WindowCommands commands(testing::TestPlaces());
    commands.open_folder = [&](CommandUi& ui, std::string& folder) {
        calls.push_back("open");
        if (auto picked = ui.PickFolder()) {
            folder = *picked;
        }
    };
    commands.mp3_scan = [&](const std::string& folder, MusicList&, CommandUi&) {
        calls.push_back("scan " + folder);
    };
    const FileDialogOptions csv{"CSVファイル (*.csv)", "*.csv", "csv", "MusicList.csv"};
    commands.save_list = [&](const MusicList&, CommandUi& ui) {
        calls.push_back("save " + ui.PickSaveFile(csv).value_or("cancelled"));
    };
    commands.load_list = [&](MusicList&, CommandUi& ui) {
        calls.push_back("load " + ui.PickOpenFile(csv).value_or("cancelled"));
    };
    commands.rename = [&](MusicList&, CommandUi&) { calls.push_back("rename"); };
    commands.sort_by_artist = [&](const MusicList&, CommandUi&) { calls.push_back("sort"); };
    Create(std::move(commands));
    ShowNormal();
    dialogs->folder_answers = {QString::fromUtf8("/tmp/音楽/")};
    dialogs->file_answers = {QString::fromUtf8("/tmp/音楽/一覧.csv"), std::nullopt};

    for (const char* name : {"Button1", "Button6", "Button3", "Button4", "Button5", "Button10"}) {
        QTest::mouseClick(Button(name), Qt::LeftButton);
    }

    // Qt's dialogs answer with '/'; the commands get the system's separators.
    const auto native = [](const char* path) {
        return QDir::toNativeSeparators(QString::fromUtf8(path)).toStdString();
    };
    const std::vector<std::string> expected = {"open",
                                               "scan " + native("/tmp/音楽"),
                                               "save " + native("/tmp/音楽/一覧.csv"),
                                               "load cancelled",
                                               "rename",
                                               "sort"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(form->SelectedFolder(), native("/tmp/音楽"));
    ASSERT_EQ(dialogs->save_requests.size(), 1u);
    EXPECT_EQ(dialogs->save_requests[0].name_filter, QString::fromUtf8("CSVファイル (*.csv)"));
    EXPECT_EQ(dialogs->save_requests[0].default_suffix, QStringLiteral("csv"));
    EXPECT_EQ(dialogs->save_requests[0].initial_name, QStringLiteral("MusicList.csv"));
    ASSERT_EQ(dialogs->open_requests.size(), 1u);
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(CommandRun, MessagesAndProgressReachTheWindow) {
    WindowCommands commands = UnexpectedCommands();
    commands.rename = [](MusicList&, CommandUi& ui) {
        ui.SetProgressRange(10);
        ui.SetProgressPosition(3);
        ui.Tell({.kind = Notice::Kind::kSortDestination, .text = "D:\\Music\r\nX"});
    };
    commands.sort_by_artist = [](const MusicList&, CommandUi& ui) { ui.SetProgressRange(0); };
    Create(std::move(commands));
    ShowNormal();
    const QProgressBar* second = Find<QProgressBar>("ProgressBar2");
    const QProgressBar* first = Find<QProgressBar>("ProgressBar1");

    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    EXPECT_EQ(second->maximum(), 10);
    EXPECT_EQ(second->value(), 3);  // kept after the command
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("app_tests"));
    EXPECT_EQ(dialogs->boxes[0].text, QString::fromUtf8("保存先：D:\\Music\nX"));

    QTest::mouseClick(Button("Button10"), Qt::LeftButton);
    EXPECT_EQ(second->minimum(), 0);
    EXPECT_EQ(second->maximum(), 1);
    EXPECT_EQ(second->value(), 0);
    EXPECT_EQ(first->value(), first->minimum());
}

TEST_F(CommandRun, GridShowsTheListAsACommandChangesIt) {
    constexpr int kRows = 50001;
    int rows_seen_while_running = 0;
    WindowCommands commands = UnexpectedCommands();
    commands.load_list = [&](MusicList& list, CommandUi& ui) {
        list.SetRowCount(kRows);
        list.SetCell(1, kRows - 1, "last.mp3");
        ui.ProcessEvents();
        rows_seen_while_running = Find<QTableView>("StringGrid1")->model()->rowCount();
        for (int row = 1; row < kRows; ++row) {
            ui.ProcessEvents();
        }
        // The load's widths come with its message: the grid's, not the list's.
        ui.Tell({.kind = Notice::Kind::kListLoaded, .number = kRows - 1});
    };
    commands.rename = [](MusicList& list, CommandUi&) {
        list.SetRowCount(0);
        list.SetCell(1, 0, "renamed");
    };
    Create(std::move(commands));
    ShowNormal();
    const auto* grid = Find<QTableView>("StringGrid1");

    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    EXPECT_EQ(rows_seen_while_running, kRows);
    EXPECT_EQ(grid->model()->rowCount(), kRows);
    EXPECT_EQ(grid->model()->index(kRows - 1, 1).data().toString(), QStringLiteral("last.mp3"));
    EXPECT_EQ(grid->columnWidth(0), 200);
    EXPECT_EQ(grid->columnWidth(5), 500);
    // Undone, the list comes back with the widths it had.
    QTest::keyClick(const_cast<QTableView*>(grid), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->columnWidth(0), 64);
    QTest::keyClick(const_cast<QTableView*>(grid), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grid->model()->rowCount(), kRows);
    EXPECT_EQ(grid->columnWidth(5), 500);

    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("renamed"));
}

}  // namespace
}  // namespace musictidy::testing
