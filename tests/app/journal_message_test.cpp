// The window when a run's undo journal cannot be written: the run goes on, its own
// messages stay as they are, and a second message says that it cannot be undone.
#ifndef _WIN32
// POSIX only: XDG_STATE_HOME.
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/test_places.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr char kHeader[] =
    "\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\",\"アーティスト\"\r\n";

TEST_F(WindowTest, AJournalThatCannotBeWrittenIsASecondMessage) {
    TempDir dir;
    WriteBytes(dir.path() / "music/a.mp3", "a");
    WriteBytes(dir.path() / "state", "a file where the state folder must be");
    const std::string list = dir.Child("list.csv");
    WriteBytes(list, std::string(kBom) + kHeader + "\"" + dir.Child("music") +
                         "\",\"a.mp3\",\"a\",\"New\",\"Queen\",\"\"\r\n");
    Places places = testing::TestPlaces();
    places.journal_folder = dir.Child("state") + "/journal";
    Create(WindowCommands(places));
    dialogs->file_answers.push_back(QString::fromStdString(list));
    dialogs->folder_answers.push_back(QString::fromStdString(dir.Child("sorted")));
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    QTest::mouseClick(Button("Button10"), Qt::LeftButton);

    EXPECT_TRUE(std::filesystem::exists(dir.path() / "sorted/Queen/New.mp3"));
    // A message box shows each CR LF as one line break.
    const QString cannot_undo =
        QString::fromUtf8("元に戻すための記録を書き込めませんでした。この実行は元に戻せません。\n");
    ASSERT_EQ(dialogs->boxes.size(), 7u);
    EXPECT_EQ(dialogs->boxes[1].text, QString::fromUtf8("ファイル名の変更が終了しました。\n"
                                                        "成功: 1 件\n失敗: 0 件\nスキップ: 0 件"));
    EXPECT_TRUE(dialogs->boxes[2].text.startsWith(cannot_undo))
        << dialogs->boxes[2].text.toStdString();
    EXPECT_EQ(dialogs->boxes[5].text, QString::fromUtf8("アーティスト別の整理が完了しました。"));
    EXPECT_TRUE(dialogs->boxes[6].text.startsWith(cannot_undo))
        << dialogs->boxes[6].text.toStdString();
}

}  // namespace
}  // namespace musictidy::testing

#endif  // _WIN32
