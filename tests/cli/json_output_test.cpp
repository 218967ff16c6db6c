// The command line's --json: what a script reads of the dry runs and the history,
// in English codes whatever the locale, with nothing else on standard output.
#ifndef _WIN32
// POSIX only: '/' paths.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::CliRun;
using ::testing::HasSubstr;
using testing::RunCliCaptured;
using testing::TempDir;
using testing::WriteBytes;

// A list of two rows: a file that exists, with the English name Sakura, and gone.mp3, which does
// not exist and whose English name holds backslashes and quotes. Both rows have the English artist
// Queen.
std::string ListOf(const std::string& folder) {
    return "\xEF\xBB\xBF\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\","
           "\"アーティスト\"\r\n\"" +
           folder + "\",\"さくら.mp3\",\"さくら\",\"Sakura\",\"Queen\",\"\"\r\n\"" + folder +
           "\",\"gone.mp3\",\"gone\",\"Gone \\\"x\\\"\",\"Queen\",\"\"\r\n";
}

TEST(JsonOutput, DryRunsAndTheHistoryAreJsonAlone) {
    TempDir dir;
    // Only さくら.mp3 exists, so row 2 is reported skipped with reason not_found.
    WriteBytes(dir.path() / "music/さくら.mp3", "a");
    const std::string music = dir.Child("music");
    const std::string list = dir.Child("list.csv");
    WriteBytes(list, ListOf(music));

    // Standard output must be byte-identical in both languages; only standard error follows the
    // locale.
    for (const Language language : {Language::kEnglish, Language::kJapanese}) {
        const CliRun rename = RunCliCaptured({"rename", list, "--dry-run", "--json"}, language);
        EXPECT_EQ(rename.exit_code, 0) << rename.err;
        // An exact match, so the JSON object and its newline are all there is on standard output.
        EXPECT_EQ(rename.out,
                  "{\"command\":\"rename\",\"dry_run\":true,\"rows\":["
                  "{\"row\":1,\"outcome\":\"done\",\"reason\":\"\",\"from\":\"" +
                      music + "/さくら.mp3\",\"to\":\"" + music +
                      "/Sakura.mp3\",\"message\":\"\"},"
                      "{\"row\":2,\"outcome\":\"skipped\",\"reason\":\"not_found\",\"from\":\"" +
                      music +
                      "/gone.mp3\",\"to\":\"\",\"message\":\"\"}],"
                      "\"counts\":{\"succeeded\":1,\"failed\":0,\"skipped\":1,\"missing\":1,"
                      "\"taken\":0,\"same_name\":0,\"no_english_name\":0,\"links\":0,"
                      "\"in_use\":0}}\n");
        // The messages went to the error stream, in the locale's language.
        EXPECT_THAT(rename.err,
                    HasSubstr(language == Language::kJapanese ? "CSVファイルを読み込みました。"
                                                              : "The list file was read."));
    }

    // The target folder comes from the English artist column, hence sorted/Queen.
    const CliRun sort = RunCliCaptured({"sort", list, dir.Child("sorted"), "--dry-run", "--json"});
    EXPECT_THAT(sort.out,
                HasSubstr("\"outcome\":\"done\",\"reason\":\"\",\"from\":\"" + music +
                          "/さくら.mp3\",\"to\":\"" + dir.Child("sorted") + "/Queen/さくら.mp3\""));
    EXPECT_THAT(sort.out, HasSubstr("\"counts\":{\"moved\":1,\"missing\":1,"));

    // With no run recorded yet, the history is an empty JSON array.
    const CliRun empty_history = RunCliCaptured({"history", "--json"});
    EXPECT_EQ(empty_history.out, "[]\n");

    // A real rename gives the history one entry and undo something to reverse.
    ASSERT_EQ(RunCliCaptured({"rename", list}).exit_code, 0);
    const CliRun history = RunCliCaptured({"history", "--json"});
    EXPECT_THAT(history.out, ::testing::StartsWith("[{\"started\":\""));
    EXPECT_THAT(history.out, HasSubstr("\"command\":\"rename\",\"moves\":1,\"moves_back\":0,"
                                       "\"state\":\"not_undone\",\"undone\":\"\""));

    // Undo's dry run names the restore step from Sakura.mp3 back to さくら.mp3.
    const CliRun undo = RunCliCaptured({"undo", "--dry-run", "--json"});
    EXPECT_EQ(undo.exit_code, 0) << undo.err;
    EXPECT_THAT(undo.out, HasSubstr("\"steps\":[{\"step\":\"restore\",\"path\":\"" + music +
                                    "/Sakura.mp3\",\"to\":\"" + music + "/さくら.mp3\""));
    EXPECT_THAT(undo.out, HasSubstr("\"counts\":{\"succeeded\":1,"));

    // --json stands for a dry run's results: without one it is a usage error.
    EXPECT_EQ(RunCliCaptured({"rename", list, "--json"}).exit_code, 2);
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
