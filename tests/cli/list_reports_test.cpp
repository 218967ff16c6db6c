// What the command line says beyond the window's messages: lines a spreadsheet
// split into more than six fields, a list none of whose files exists, the sort's
// counts, and how to save a list that is not UTF-8.
#ifndef _WIN32
// POSIX only: '/' paths; the texts themselves are the same on Windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/list_reports.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCliCaptured;
using testing::TempDir;
using testing::WriteBytes;

// The byte-order mark and the six-column header of the program's own lists.
constexpr char kHeader[] =
    "\xEF\xBB\xBF\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\","
    "\"アーティスト\"\r\n";
// Expected as the first line of standard error when a list is neither UTF-8 nor Windows Japanese.
constexpr char kNotUtf8[] =
    "Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません";

// a.mp3 and b.mp3 sit in music, and sorted/Queen/b.mp3 already exists with other bytes. Sorting
// b.mp3 into Queen therefore always finds its target taken.
class ListReports : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(work_.path() / "music" / "a.mp3", "a");
        WriteBytes(work_.path() / "music" / "b.mp3", "b");
        WriteBytes(work_.path() / "sorted" / "Queen" / "b.mp3", "theirs");
    }

    // A list file of the header and `lines`.
    void WriteList(const std::vector<std::string>& lines) {
        std::string bytes = kHeader;
        for (const auto& line : lines) {
            bytes += line + "\r\n";
        }
        WriteBytes(list_, bytes);
    }

    // The artist goes in the fifth field, the English artist, which sort uses for folders. The
    // bare name and English file name stay empty.
    std::string Row(const std::string& file, const std::string& artist) const {
        return "\"" + music_ + "\",\"" + file + "\",\"\",\"\",\"" + artist + "\",\"\"";
    }

    TempDir work_;
    const std::string music_ = work_.Child("music");
    const std::string sorted_ = work_.Child("sorted");
    const std::string list_ = work_.Child("list.csv");
};

TEST_F(ListReports, LinesWithMoreThanSixFieldsGetOneWarningFromEachCommand) {
    WriteList({Row("a.mp3", "Queen"), Row("b.mp3", "Queen") + ",\" David Bowie\"",
               Row("gone.mp3", "X"), Row("c.mp3", "Queen") + ",x,y"});
    const std::string warning =
        "warning: " + list_ +
        ": lines 3, 5 have more than six fields; the fields beyond the sixth are ignored. A "
        "spreadsheet that split a cell at a separator other than the comma does this.\n";
    // Dry runs, so nothing moves between the two commands. Standard error must equal the warning
    // exactly: one warning per command and nothing else.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"rename", list_, "--dry-run"},
          std::vector<std::string>{"sort", list_, sorted_, "--dry-run"}}) {
        SCOPED_TRACE(args[0]);
        const CliRun run = RunCliCaptured(args);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.err, warning);
    }
}

// No lines give an empty string and one line takes the singular. Twelve lines name the first ten,
// then "and 2 more".
TEST(OverLongLinesWarning, NamesTheLinesAndCountsThoseNotNamed) {
    const struct {
        std::vector<std::size_t> lines;
        std::string start;
    } cases[] = {
        {{}, ""},
        {{7}, "warning: l.csv: line 7 has more than six fields;"},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40},
         "warning: l.csv: lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more have more than six "
         "fields;"},
    };
    for (const auto& c : cases) {
        const std::string warning = OverLongLinesWarning("l.csv", c.lines, Language::kEnglish);
        // Only the start is compared, so the wording after "fields;" may change without breaking
        // this test.
        EXPECT_EQ(warning.substr(0, c.start.size()), c.start);
        EXPECT_EQ(warning.empty(), c.start.empty());
    }
}

// One row for each count: a.mp3 moves, b.mp3 finds its target taken, gone.mp3 is missing, and the
// empty file name is skipped.
TEST_F(ListReports, SortCountsMovedAndSkippedRows) {
    WriteList(
        {Row("a.mp3", "Queen"), Row("b.mp3", "Queen"), Row("gone.mp3", "Queen"), Row("", "Queen")});
    const CliRun sort = RunCliCaptured({"sort", list_, sorted_});
    EXPECT_EQ(sort.exit_code, 0) << sort.err;
    EXPECT_TRUE(
        sort.out.ends_with("Sort by artist is complete.\n"
                           "Moved: 1\n"
                           "Skipped, no such file: 1\n"
                           "Skipped, target exists: 1\n"
                           "Skipped, no folder or file name: 1\n"))
        << sort.out;
    // Some listed files exist, so the none-found warning is not given.
    EXPECT_EQ(sort.err, "");
    EXPECT_TRUE(fs::exists(work_.path() / "sorted" / "Queen" / "a.mp3"));
}

TEST_F(ListReports, DryRunSortCountsWhatItWouldDo) {
    WriteList({Row("a.mp3", "Queen"), Row("b.mp3", "Queen")});
    const CliRun sort = RunCliCaptured({"sort", list_, sorted_, "--dry-run"});
    EXPECT_TRUE(
        sort.out.ends_with("Moved: 1\nSkipped, no such file: 0\n"
                           "Skipped, target exists: 1\n(a dry run: nothing was moved)\n"))
        << sort.out;
    // The dry run left a.mp3 where it was.
    EXPECT_TRUE(fs::exists(work_.path() / "music" / "a.mp3"));
}

// The warning is given only when every data row's file is missing, and the exit code stays 0.
TEST_F(ListReports, AListNoneOfWhoseFilesExistsIsFlaggedWithTheExitCodeKept) {
    const std::string warning = "warning: none of the files that " + list_ +
                                " lists was found; the list may not match the disk (were the "
                                "files moved or renamed since it was saved?)\n";
    // The second list has one file that exists, with an empty artist, so it is not warned. The
    // third has no data rows at all.
    const struct {
        std::vector<std::string> rows;
        bool warned;
    } lists[] = {
        {{Row("gone.mp3", "Queen"), Row("gone too.mp3", "Queen")}, true},
        {{Row("gone.mp3", "Queen"), Row("a.mp3", "")}, false},
        {{}, false},  // no data row: nothing to miss
    };
    for (const auto& list : lists) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"rename", list_},
              std::vector<std::string>{"rename", list_, "--dry-run"},
              std::vector<std::string>{"sort", list_, sorted_, "--dry-run"}}) {
            // The two rename forms differ only in args.size(), 2 or 3, which the trace shows.
            SCOPED_TRACE(args[0] + " " + std::to_string(list.rows.size()) + " " +
                         std::to_string(args.size()));
            // Rewritten before each run, so every command reads the same bytes whatever the run
            // before did.
            WriteList(list.rows);
            const CliRun run = RunCliCaptured(args);
            EXPECT_EQ(run.exit_code, 0);
            EXPECT_EQ(run.err, list.warned ? warning : "");
        }
    }
    // A real sort, not only the dry run, gives the same warning.
    WriteList({Row("gone.mp3", "Queen")});
    const CliRun sort = RunCliCaptured({"sort", list_, sorted_});
    EXPECT_EQ(sort.exit_code, 0);
    EXPECT_EQ(sort.err, warning);
}

TEST_F(ListReports, AListInWindowsJapaneseIsReadAndSaidSo) {
    // "さくら" in Shift_JIS, as Excel's plain "CSV (Comma delimited)" saves it.
    WriteBytes(list_, "\"\x82\xb3\x82\xad\x82\xe7\",\"a.mp3\"\r\n");
    // A Windows Japanese list is read and noted on standard error; the exit code stays 0.
    const CliRun run = RunCliCaptured({"sort", list_, sorted_, "--dry-run"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "note: " + list_ +
                           " is not UTF-8: it was read as Windows Japanese (Shift_JIS, as Excel's "
                           "\"CSV (Comma delimited)\" saves it). Lists this program writes are "
                           "UTF-8.\n");
}

TEST_F(ListReports, AListThatIsNotUtf8NamesTheFileAndTheWayToSaveIt) {
    // Neither UTF-8 nor Windows Japanese: 0x82 0xFF is no character of code page 932.
    WriteBytes(list_, "\"\x82\xb3\x82\xff\",\"a.mp3\"\r\n");
    // In Japanese: the fixed message, then the path with the advice to save as CSV UTF-8. Both
    // commands exit 1 and print nothing on standard output.
    const std::string expected = std::string(kNotUtf8) + "\n" + list_ +
                                 " は UTF-8 のテキストではありません。表計算ソフトで開き、「CSV "
                                 "UTF-8」で保存し直してください。\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"rename", list_},
          std::vector<std::string>{"sort", list_, sorted_}}) {
        SCOPED_TRACE(args[0]);
        const CliRun run = RunCliCaptured(args, Language::kJapanese);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, expected);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
