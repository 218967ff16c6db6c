#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

TEST(CliArguments, ReadsEachCommandsOperandsAndFlags) {
    std::string error;
    auto scan = ParseCliArguments({"scan", "music", "-o", "list.csv"}, Language::kEnglish, error);
    ASSERT_TRUE(scan) << error;
    EXPECT_EQ(scan->command, CliArguments::Command::kScan);
    EXPECT_EQ(scan->operands, std::vector<std::string>{"music"});
    EXPECT_EQ(scan->output, "list.csv");

    auto rename = ParseCliArguments({"rename", "--dry-run", "list.csv"}, Language::kEnglish, error);
    ASSERT_TRUE(rename) << error;
    EXPECT_TRUE(rename->dry_run);
    EXPECT_EQ(rename->operands, std::vector<std::string>{"list.csv"});

    auto suggest =
        ParseCliArguments({"suggest", "list.csv", "--dry-run"}, Language::kEnglish, error);
    ASSERT_TRUE(suggest) << error;
    EXPECT_EQ(suggest->command, CliArguments::Command::kSuggest);
    EXPECT_TRUE(suggest->dry_run);
    EXPECT_EQ(suggest->operands, std::vector<std::string>{"list.csv"});

    auto scan_suggest =
        ParseCliArguments({"scan", "music", "--suggest", "-o", "l.csv"}, Language::kEnglish, error);
    ASSERT_TRUE(scan_suggest) << error;
    EXPECT_TRUE(scan_suggest->suggest);
    EXPECT_FALSE(scan->suggest);

    auto sort = ParseCliArguments({"sort", "list.csv", "--", "-dest"}, Language::kEnglish, error);
    ASSERT_TRUE(sort) << error;
    EXPECT_FALSE(sort->dry_run);
    EXPECT_EQ(sort->operands, (std::vector<std::string>{"list.csv", "-dest"}));
}

TEST(CliArguments, BadUsageExitsTwoWithTheUsageText) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"tidy"},
        {"scan", "music"},
        {"scan", "-o"},
        {"scan", "a", "b", "-o", "x.csv"},
        {"scan", "music", "-o", "x.csv", "--dry-run"},
        {"rename"},
        {"rename", "a.csv", "--force"},
        {"sort", "list.csv"},
        {"suggest"},
        {"suggest", "a.csv", "b.csv"},
        {"rename", "a.csv", "--suggest"},
        {"suggest", "a.csv", "--suggest"},
    };
    for (const auto& args : bad) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCli(args, out, err, false, testing::TestPlaces(), Language::kEnglish),
                  kExitUsage)
            << ::testing::PrintToString(args);
        EXPECT_NE(err.str().find("Usage: musictidy-cli"), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
}

TEST(CliArguments, HelpAndVersionGoToStandardOutput) {
    const struct {
        std::vector<std::string> args;
        Language language;
        const char* expected;
    } cases[] = {
        {{"--help"}, Language::kEnglish, "Usage: musictidy-cli COMMAND"},
        {{"--help"}, Language::kEnglish, "lists MP3 and M4A files"},
        {{"--help"}, Language::kJapanese, "MP3・M4A ファイルを一覧にし"},
        {{"sort", "--help"}, Language::kEnglish, "Usage: musictidy-cli sort LIST.csv DEST"},
        {{"suggest", "--help"},
         Language::kEnglish,
         "Usage: musictidy-cli suggest LIST.csv [--dry-run]"},
        {{"rename", "x.csv", "-h"}, Language::kEnglish, "--dry-run"},
        {{"--version"}, Language::kEnglish, "musictidy-cli "},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCli(c.args, out, err, false, testing::TestPlaces(), c.language), kExitOk);
        EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace musictidy
