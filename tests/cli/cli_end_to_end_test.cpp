// The whole flow from the command line, on real files: scan, fill the English
// columns in the CSV file, rename, sort; with dry runs that must change nothing.
#ifndef _WIN32
// POSIX only: '/' paths and popen; Windows: tests/cli/windows_cli_test.cpp.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "support/cli_run.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/tree_snapshot.h"

namespace musictidy {
namespace {

using testing::ContentsOf;
using testing::ReadBytes;
using testing::SnapshotTree;
using testing::TempDir;
using testing::WriteBytes;

using testing::CliRun;
using testing::RunCliCaptured;

// Fills columns 3 and 4 of the data line whose file name is `file_name`, the way
// someone would in a spreadsheet or an editor.
void FillEnglishColumns(std::string& csv, const std::string& file_name,
                        const std::string& english_name, const std::string& english_artist) {
    const std::string name_field = ",\"" + file_name + "\",";
    const auto line = csv.find(name_field);
    ASSERT_NE(line, std::string::npos) << file_name;
    const std::string empty_pair = ",\"\",\"\",";
    const auto pair = csv.find(empty_pair, line + name_field.size());
    ASSERT_NE(pair, std::string::npos) << file_name;
    csv.replace(pair, empty_pair.size(), ",\"" + english_name + "\",\"" + english_artist + "\",");
}

class CliEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(music_ / "J-Pop" / "01 さくら.mp3",
                   testing::Mp3WithId3v2Artists({"いきものがかり"}, 3));
        WriteBytes(music_ / "J-Pop" / "02 ありがとう.mp3",
                   testing::Mp3WithId3v2Artists({"いきものがかり", "Guest"}, 4));
        WriteBytes(music_ / "Rock" / "Live" / "03 ボヘミアン.MP3",
                   testing::Mp3WithId3v1Artist("Queen"));
        WriteBytes(music_ / "Rock" / "notes.txt", "not music");
        WriteBytes(music_ / "Rock" / "04 チェリー.m4a",
                   testing::M4aFile({.artists = {"スピッツ"}, .cover_bytes = 200 * 1024}));
    }

    TempDir work_;
    const std::filesystem::path music_ = work_.path() / "music";
    const std::filesystem::path dest_ = work_.path() / "sorted";
    const std::string list_ = work_.Child("list.csv");
};

TEST_F(CliEndToEnd, ScanFillRenameSortKeepsEveryFile) {
    const auto original = SnapshotTree(music_);

    // Under a Japanese locale, every line is Japanese, the window's messages word for word.
    const auto japanese = Language::kJapanese;
    const CliRun scan = RunCliCaptured({"scan", Utf8FromPath(music_), "-o", list_}, japanese);
    ASSERT_EQ(scan.exit_code, 0) << scan.err;
    EXPECT_EQ(scan.out, "選択したフォルダ：" + Utf8FromPath(music_) +
                            "\n検索件数：4\nCSVファイルを保存しました。\n");
    std::string csv = ReadBytes(list_);
    EXPECT_NE(csv.find("\"いきものがかり; Guest\""), std::string::npos);
    EXPECT_NE(csv.find("\"04 チェリー\",\"\",\"\",\"スピッツ\""), std::string::npos);
    FillEnglishColumns(csv, "01 さくら.mp3", "01 Sakura", "Ikimonogakari");
    FillEnglishColumns(csv, "02 ありがとう.mp3", "02 Arigatou.mp3", "Ikimonogakari");
    FillEnglishColumns(csv, "03 ボヘミアン.MP3", "03 Bohemian Rhapsody", "AC/DC");
    FillEnglishColumns(csv, "04 チェリー.m4a", "04 Cherry", "Spitz");
    WriteBytes(list_, csv);

    // A dry run prints the plan and touches nothing, the list file included.
    const CliRun preview = RunCliCaptured({"rename", list_, "--dry-run"}, japanese);
    ASSERT_EQ(preview.exit_code, 0) << preview.err;
    const std::string sakura = Utf8FromPath(music_ / "J-Pop" / "01 さくら.mp3");
    EXPECT_NE(preview.out.find("名前変更 " + sakura + " -> " +
                               Utf8FromPath(music_ / "J-Pop" / "01 Sakura.mp3")),
              std::string::npos)
        << preview.out;
    EXPECT_TRUE(preview.out.ends_with("（試しただけです: 名前は何も変えていません）\n"))
        << preview.out;
    EXPECT_EQ(SnapshotTree(music_), original);
    EXPECT_EQ(ReadBytes(list_), csv);

    const CliRun rename = RunCliCaptured({"rename", list_}, japanese);
    ASSERT_EQ(rename.exit_code, 0) << rename.err;
    EXPECT_NE(rename.out.find("ファイル名の変更が終了しました。\n成功: 4 件\n失敗: 0 件\n"
                              "スキップ: 0 件\n"),
              std::string::npos)
        << rename.out;
    const std::string renamed_list = ReadBytes(list_);
    EXPECT_NE(renamed_list.find("\"03 Bohemian Rhapsody.MP3\""), std::string::npos);

    const CliRun sort_preview = RunCliCaptured({"sort", list_, Utf8FromPath(dest_), "--dry-run"});
    ASSERT_EQ(sort_preview.exit_code, 0) << sort_preview.err;
    EXPECT_FALSE(std::filesystem::exists(dest_));

    const CliRun sort = RunCliCaptured({"sort", list_, Utf8FromPath(dest_)}, japanese);
    ASSERT_EQ(sort.exit_code, 0) << sort.err;
    EXPECT_EQ(sort.out, "CSVファイルを読み込みました。\nデータ件数：4件\n保存先：" +
                            Utf8FromPath(dest_) +
                            "\n一覧の行数：4\nアーティスト別の整理が完了しました。\n"
                            "移動: 4\nスキップ (ファイルが見つからない): 0\n"
                            "スキップ (移動先に同じ名前がある): 0\n");
    EXPECT_EQ(sort.err, "");

    const auto sorted = SnapshotTree(dest_);
    const testing::TreeSnapshot expected_places = {
        {"Ikimonogakari/01 Sakura.mp3", original.at("J-Pop/01 さくら.mp3")},
        {"Ikimonogakari/02 Arigatou.mp3", original.at("J-Pop/02 ありがとう.mp3")},
        {"AC_DC/03 Bohemian Rhapsody.MP3", original.at("Rock/Live/03 ボヘミアン.MP3")},
        {"Spitz/04 Cherry.m4a", original.at("Rock/04 チェリー.m4a")},
    };
    EXPECT_EQ(sorted, expected_places);
    auto everything = SnapshotTree(music_);
    everything.insert(sorted.begin(), sorted.end());
    EXPECT_EQ(ContentsOf(everything), ContentsOf(original));
}

TEST_F(CliEndToEnd, FailuresExitOneWithTheMessageOnStandardError) {
    // The window's failure texts in Japanese; the English system's under another locale.
    const CliRun missing =
        RunCliCaptured({"rename", work_.Child("missing.csv")}, Language::kJapanese);
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(
        missing.err.rfind("ファイル \"" + work_.Child("missing.csv") + "\" を開けません。", 0), 0u)
        << missing.err;

    const CliRun in_english =
        RunCliCaptured({"rename", work_.Child("missing.csv")}, Language::kEnglish);
    EXPECT_EQ(in_english.err.rfind(
                  "The file \"" + work_.Child("missing.csv") + "\" cannot be opened.", 0),
              0u)
        << in_english.err;
    const CliRun no_folder =
        RunCliCaptured({"scan", work_.Child("nowhere"), "-o", list_}, Language::kJapanese);
    EXPECT_EQ(no_folder.exit_code, 1);
    EXPECT_EQ(no_folder.err, "指定されたパスが見つかりません\n[" + work_.Child("nowhere") + "]\n");
    EXPECT_FALSE(std::filesystem::exists(list_));

    // A name the file system refuses fails that row: the summary is printed, the
    // list written back, and the exit code tells a script that something failed.
    ASSERT_EQ(RunCliCaptured({"scan", Utf8FromPath(music_), "-o", list_}).exit_code, 0);
    std::string csv = ReadBytes(list_);
    FillEnglishColumns(csv, "01 さくら.mp3", std::string(300, 'x'), "");
    FillEnglishColumns(csv, "02 ありがとう.mp3", "02 Arigatou", "");
    WriteBytes(list_, csv);
    const CliRun rename = RunCliCaptured({"rename", list_});
    EXPECT_EQ(rename.exit_code, 1);
    EXPECT_NE(rename.out.find("Succeeded: 1\nFailed: 1\nSkipped: 2\nLast error: "),
              std::string::npos)
        << rename.out;
    EXPECT_NE(ReadBytes(list_).find("\"02 Arigatou.mp3\""), std::string::npos);
}

// The list is written back while the run keeps its names: both done, or each
// failure told, the list written either way.
TEST_F(CliEndToEnd, RenameWritesTheListBackAndKeepsTheNamesUsed) {
    const auto rename_with_names_file = [&](const std::string& names_file) {
        EXPECT_EQ(RunCliCaptured({"scan", Utf8FromPath(music_), "-o", list_}).exit_code, 0);
        std::string csv = ReadBytes(list_);
        FillEnglishColumns(csv, "01 さくら.mp3", "01 Sakura", "");
        WriteBytes(list_, csv);
        Places places = testing::TestPlaces();
        places.names_file = names_file;
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCli({"rename", list_}, out, err, false, places, Language::kEnglish);
        return CliRun{code, out.str(), err.str()};
    };

    const std::string names_file = work_.Child("names.tsv");
    const CliRun kept = rename_with_names_file(names_file);
    EXPECT_EQ(kept.exit_code, 0) << kept.err;
    EXPECT_NE(kept.out.find("The list file was saved."), std::string::npos) << kept.out;
    EXPECT_NE(ReadBytes(list_).find("\"01 Sakura.mp3\""), std::string::npos);
    EXPECT_NE(ReadBytes(names_file).find("さくら\tSakura\n"), std::string::npos);

    // names.tsv under a file, where no folder can be made: the list is saved all the same.
    std::filesystem::rename(music_ / "J-Pop" / "01 Sakura.mp3", music_ / "J-Pop" / "01 さくら.mp3");
    WriteBytes(work_.path() / "a file", "");
    const CliRun not_kept = rename_with_names_file(work_.Child("a file/names.tsv"));
    EXPECT_EQ(not_kept.exit_code, 0) << not_kept.err;
    const std::string both = not_kept.out + not_kept.err;
    EXPECT_NE(both.find("The list file was saved."), std::string::npos) << both;
    EXPECT_NE(both.find("The English names used could not be recorded"), std::string::npos) << both;
    EXPECT_NE(ReadBytes(list_).find("\"01 Sakura.mp3\""), std::string::npos);
}

// The program as a shell runs it: its exit codes, and the locale choosing its language.
TEST(CliBinary, RunsAsAProgramWithTheDocumentedExitCodes) {
    const struct {
        std::string locale;
        std::string arguments;
        int exit_code;
        const char* output;
    } cases[] = {
        {"LC_ALL=C", "--version", 0, "musictidy-cli "},
        {"LC_ALL=C", "scan 2>&1", 2, "Usage: musictidy-cli"},
        {"LC_ALL=C", "rename /nonexistent/list.csv 2>&1", 1, "cannot be opened"},
        {"LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8", "rename /nonexistent/list.csv 2>&1", 1,
         "を開けません。"},
        {"LC_ALL=ja_JP.UTF-8 LANG=C", "scan 2>&1", 2, "使い方: musictidy-cli"},
        {"LC_ALL=C LANG=ja_JP.UTF-8", "--help", 0, "\nCommands:\n"},
        {"LC_ALL= LC_MESSAGES=en_GB.UTF-8 LANG=ja_JP.UTF-8", "--help", 0, "\nCommands:\n"},
        {"LC_ALL= LC_MESSAGES= LANG=ja", "--help", 0, "\nコマンド:\n"},
    };
    for (const auto& c : cases) {
        const std::string command =
            "env " + c.locale + " " + std::string(MUSICTIDY_CLI_PATH) + " " + c.arguments;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, got);
        }
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), c.exit_code) << command;
        EXPECT_NE(output.find(c.output), std::string::npos) << command << "\n" << output;
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
