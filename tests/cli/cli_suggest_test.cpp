// English name suggestions from the command line, on a real list file: `suggest`
// with and without --dry-run, and `scan --suggest`. Where the build has no
// suggestions (Windows), both say so and change nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "cli/cli_app.h"
#include "platform/path_text.h"
#include "support/cli_run.h"
#include "support/mp3_fixture.h"
#include "support/reading_tag_library.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::CliRun;
using testing::ReadBytes;
using testing::RunCliCaptured;
using testing::TempDir;
using testing::WriteBytes;

// Fixture for the suggest tests. Each test gets a fresh TempDir holding three tagged songs in
// music_ and a list path list_ that does not exist yet. A test that needs a list calls
// WriteScannedList first.
class CliSuggest : public ::testing::Test {
protected:
    // The third song carries two artist tags, so its artist cells hold two names joined by "; ",
    // as the later expectations show.
    void SetUp() override {
        WriteBytes(music_ / PathFromUtf8("01 夜に駆ける.mp3"),
                   testing::Mp3WithId3v2Artists({"YOASOBI"}, 3));
        WriteBytes(music_ / PathFromUtf8("02 世界に一つだけの花.mp3"),
                   testing::Mp3WithId3v2Artists({"ＳＭＡＰ"}, 4));
        WriteBytes(music_ / PathFromUtf8("03 ありがとう.mp3"),
                   testing::Mp3WithId3v2Artists({"いきものがかり", "宇多田ヒカル"}, 4));
    }

    // The list as `scan` writes it, with one English file name typed in by hand.
    void WriteScannedList() {
        // The list comes from the real scan command, so the tests see the CSV layout a user gets.
        // A failing ASSERT here returns only from this helper. The calling test records the
        // failure and goes on running.
        ASSERT_EQ(RunCliCaptured({"scan", Utf8FromPath(music_), "-o", list_}).exit_code, 0);
        std::string csv = ReadBytes(PathFromUtf8(list_));
        // The bare file name cell followed by an empty English file name cell, matched as exact
        // text. If scan quotes or orders the columns differently, the ASSERT below fails and
        // prints the CSV.
        const std::string field = "\"03 ありがとう\",\"\"";
        const auto at = csv.find(field);
        ASSERT_NE(at, std::string::npos) << csv;
        // Only the first match is replaced, so only row 03 gets a typed English file name.
        csv.replace(at, field.size(), "\"03 ありがとう\",\"Thank You (typed)\"");
        WriteBytes(PathFromUtf8(list_), csv);
    }

    // work_ must be declared before music_ and list_: members are initialised in declaration
    // order, and both of them are built from work_.
    TempDir work_;
    const std::filesystem::path music_ = work_.path() / "music";
    const std::string list_ = work_.Child("list.csv");
};

#ifdef MUSICTIDY_HAVE_SUGGEST

// With row 03's file name typed, 2 file names are filled; all 3 English artist cells are filled,
// and 0 names fail to become romaji.
TEST_F(CliSuggest, FillsTheBlankEnglishCellsAndWritesTheListBack) {
    WriteScannedList();
    // Japanese is asked for so the whole progress text can be compared as one exact string.
    const CliRun run = RunCliCaptured({"suggest", list_}, Language::kJapanese);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out,
              "CSVファイルを読み込みました。\nデータ件数：3件\n英語名を補完しました。\n"
              "英語ファイル名：2件\n英語アーティスト名：3件\nローマ字にできなかった名前：0件\n"
              "CSVファイルを保存しました。\n");
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    // The English artist of a Latin-letter artist is taken as written, so both artist cells read
    // YOASOBI.
    EXPECT_NE(csv.find("\"01 夜に駆ける\",\"01 Yoru ni Kakeru\",\"YOASOBI\",\"YOASOBI\""),
              std::string::npos)
        << csv;
    // The full-width artist becomes plain ASCII in the English artist cell, while the artist cell
    // keeps the full-width form.
    EXPECT_NE(csv.find("\"02 Sekai ni Hitotsu dake no Hana\",\"SMAP\",\"ＳＭＡＰ\""),
              std::string::npos)
        << csv;
    // What the user typed stays.
    EXPECT_NE(csv.find("\"Thank You (typed)\",\"Ikimonogakari; Utada Hikaru\""), std::string::npos)
        << csv;
}

// A second suggest on an already filled list finds no blank cell to fill.
TEST_F(CliSuggest, LeavesTheFileAloneWhenNothingChanges) {
    WriteScannedList();
    ASSERT_EQ(RunCliCaptured({"suggest", list_}).exit_code, 0);
    const std::string filled = ReadBytes(PathFromUtf8(list_));
    // The inode is taken before the second run, so a rewrite through a new file would show as a
    // changed st_ino.
    struct stat before {};
    ASSERT_EQ(stat(list_.c_str(), &before), 0);

    const CliRun again = RunCliCaptured({"suggest", list_});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    // The save message is absent on the second run, not just the bytes unchanged.
    EXPECT_EQ(again.out.find("CSVファイルを保存しました。"), std::string::npos) << again.out;
    struct stat after {};
    ASSERT_EQ(stat(list_.c_str(), &after), 0);
    // Not even rewritten with the same bytes: an atomic save would give a new file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadBytes(PathFromUtf8(list_)), filled);
}

// The dry run lists each cell it would fill and leaves the list's bytes untouched.
TEST_F(CliSuggest, DryRunPrintsEachCellAndChangesNothing) {
    WriteScannedList();
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    const CliRun preview = RunCliCaptured({"suggest", list_, "--dry-run"});
    ASSERT_EQ(preview.exit_code, 0) << preview.err;
    // Each preview line gives the cell, the old text, the suggestion and, in parentheses, where
    // the suggestion came from.
    EXPECT_NE(preview.out.find(
                  " English file name: 01 夜に駆ける -> 01 Yoru ni Kakeru (MeCab reading)\n"),
              std::string::npos)
        << preview.out;
    EXPECT_NE(preview.out.find(" English artist: ＳＭＡＰ -> SMAP (as written)\n"),
              std::string::npos)
        << preview.out;
    EXPECT_NE(preview.out.find(" English artist: いきものがかり; 宇多田ヒカル -> "
                               "Ikimonogakari; Utada Hikaru (MeCab reading)\n"),
              std::string::npos)
        << preview.out;
    // Five cells to fill, the typed one not among them.
    std::size_t lines = 0;
    // Searching again from at + 1 counts each "fill row " once, and the loop stops when find
    // returns npos.
    for (auto at = preview.out.find("fill row "); at != std::string::npos;
         at = preview.out.find("fill row ", at + 1)) {
        ++lines;
    }
    // Five is 2 file names (rows 01 and 02) plus 3 artists; typed row 03 is not among them.
    EXPECT_EQ(lines, 5u) << preview.out;
    // The typed file name never appears as the left side of a fill.
    EXPECT_EQ(preview.out.find("03 ありがとう ->"), std::string::npos) << preview.out;
    EXPECT_EQ(ReadBytes(PathFromUtf8(list_)), csv);
}

// A guess is shown with its reason and left empty by --guesses-only; the sure
// suggestions are filled.
TEST_F(CliSuggest, GuessesOnlyLeavesTheGuessesEmptyAndSaysHowMany) {
    // A fourth song whose name has two readings, added before the scan, so the list holds four
    // rows.
    WriteBytes(music_ / PathFromUtf8("04 一途.mp3"), testing::Mp3WithId3v2Artists({"YOASOBI"}, 3));
    WriteScannedList();
    // --json with --dry-run gives each suggestion's source, guess flag and alternative as fields a
    // test can match.
    const CliRun json = RunCliCaptured({"suggest", list_, "--dry-run", "--json"});
    ASSERT_EQ(json.exit_code, 0) << json.err;
    // The two-reading name is marked as a guess from guess_two_readings, not left empty in this
    // run, with the other reading given as the alternative.
    EXPECT_NE(json.out.find("\"suggestion\":\"04 Ichizu\",\"suggestion_source\":\"guess_two_"
                            "readings\",\"guess\":true,\"left_empty\":false,\"alternative\":"
                            "\"04 Itto\""),
              std::string::npos)
        << json.out;
    // The sure suggestions carry the source "reading", which is what --guesses-only keeps.
    EXPECT_NE(json.out.find("\"suggestion_source\":\"reading\""), std::string::npos) << json.out;

    // --guesses-only saves the sure suggestions, leaves the guess empty, and reports how many it
    // left.
    const CliRun run = RunCliCaptured({"suggest", list_, "--guesses-only"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\nLeft empty as guesses: 1\n"), std::string::npos) << run.out;
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    EXPECT_NE(csv.find("\"01 Yoru ni Kakeru\""), std::string::npos) << csv;
    // Row 04 keeps an empty English file name cell, while row 01 is filled.
    EXPECT_NE(csv.find("\"04 一途\",\"\","), std::string::npos) << csv;
}

// The readings the files' tags hold give every name exactly, through scan --suggest
// and through suggest on a list file.
TEST_F(CliSuggest, ReadingTagsGiveEveryNameExactly) {
    // A separate library whose tags carry readings. ReadingTagSongs lists the English names each
    // of its songs should get.
    TempDir library;
    testing::WriteReadingTagLibrary(library.path());
    const std::string scanned = work_.Child("scanned.csv");
    // Two paths to the same result: scan with --suggest fills the list at once; a plain scan
    // followed by suggest fills it afterwards. Both lists are checked against the same rows.
    ASSERT_EQ(RunCliCaptured({"scan", library.text(), "-o", scanned, "--suggest"}).exit_code, 0);
    const std::string loaded = work_.Child("loaded.csv");
    ASSERT_EQ(RunCliCaptured({"scan", library.text(), "-o", loaded}).exit_code, 0);
    const CliRun suggest = RunCliCaptured({"suggest", loaded});
    ASSERT_EQ(suggest.exit_code, 0) << suggest.err;
    for (const std::string& list : {scanned, loaded}) {
        SCOPED_TRACE(list);
        const std::string csv = ReadBytes(PathFromUtf8(list));
        for (const auto& song : testing::ReadingTagSongs()) {
            // The bare name is the file name up to its last '.', e.g. "x.mp3" gives "x", as scan
            // writes it in the list.
            const std::string bare(song.file, std::string_view(song.file).rfind('.'));
            const std::string row = "\"" + bare + "\",\"" + song.english_file_name + "\",\"" +
                                    song.english_artist + "\"";
            EXPECT_NE(csv.find(row), std::string::npos) << row << "\n" << csv;
        }
    }
}

// Persons' names given name first, when asked; the choice holds for the next run
// until the other is asked for. A band's name keeps its order.
TEST_F(CliSuggest, WritesPersonsNamesGivenNameFirstWhenAskedAndRemembersIt) {
    WriteScannedList();
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    // Restores the list's bytes before each run, so every dry run reads the same list, and returns
    // standard output only.
    const auto artists = [&](std::vector<std::string> options) {
        WriteBytes(PathFromUtf8(list_), csv);
        std::vector<std::string> args = {"suggest", list_, "--dry-run"};
        args.insert(args.end(), options.begin(), options.end());
        return RunCliCaptured(args).out;
    };
    EXPECT_NE(artists({"--given-name-first"}).find("-> Ikimonogakari; Utada Hikaru"),
              std::string::npos);  // several persons: as they are
    // A fourth song with a single person as artist, so name order makes a visible difference; the
    // list is scanned again to include it.
    WriteBytes(music_ / PathFromUtf8("04 花.mp3"), testing::Mp3WithId3v2Artists({"山下達郎"}, 4));
    WriteScannedList();
    const std::string with_person = ReadBytes(PathFromUtf8(list_));
    WriteBytes(PathFromUtf8(list_), with_person);
    // These four runs must stay in this order: each one without an option shows the choice made by
    // the run before it, kept across processes.
    EXPECT_NE(RunCliCaptured({"suggest", list_, "--dry-run", "--given-name-first"})
                  .out.find("-> Tatsuro Yamashita"),
              std::string::npos);
    EXPECT_NE(RunCliCaptured({"suggest", list_, "--dry-run"}).out.find("-> Tatsuro Yamashita"),
              std::string::npos);  // remembered
    EXPECT_NE(RunCliCaptured({"suggest", list_, "--dry-run", "--family-name-first"})
                  .out.find("-> Yamashita Tatsuro"),
              std::string::npos);
    EXPECT_NE(RunCliCaptured({"suggest", list_, "--dry-run"}).out.find("-> Yamashita Tatsuro"),
              std::string::npos);
}

// Japanese output; with no typed name, all 3 English file names are filled in the same run as the
// scan.
TEST_F(CliSuggest, ScanWithSuggestSavesAFilledList) {
    const CliRun scan = RunCliCaptured({"scan", Utf8FromPath(music_), "-o", list_, "--suggest"},
                                       Language::kJapanese);
    ASSERT_EQ(scan.exit_code, 0) << scan.err;
    EXPECT_NE(scan.out.find("検索件数：3\n英語名を補完しました。\n英語ファイル名：3件\n"),
              std::string::npos)
        << scan.out;
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    EXPECT_NE(csv.find("\"03 Arigato\",\"Ikimonogakari; Utada Hikaru\""), std::string::npos) << csv;
}

// A name corrected once is suggested again: the English names a Rename and a Sort
// ran with are remembered, and `suggest` on another list of another day gives them.
TEST_F(CliSuggest, NamesARenameAndASortRanWithAreSuggestedForANewList) {
    // A separate collection with its own list, so the names learnt from it reach the fixture's
    // list only through what rename and sort remember.
    TempDir first;
    WriteBytes(first.path() / PathFromUtf8("01 さくら.mp3"),
               testing::Mp3WithId3v2Artists({"三上寛"}, 3));
    const std::string list = first.Child("list.csv");
    ASSERT_EQ(RunCliCaptured({"scan", first.text(), "-o", list}).exit_code, 0);
    std::string csv = ReadBytes(PathFromUtf8(list));
    // The row as scan writes it: bare name, two empty English cells, then the artist.
    const std::string row = "\"01 さくら\",\"\",\"\",\"三上寛\"";
    const auto at = csv.find(row);
    ASSERT_NE(at, std::string::npos) << csv;
    // The user's own English: the dictionaries read 寛 Hiroshi.
    csv.replace(at, row.size(), "\"01 さくら\",\"01 Cherry Blossoms\",\"Mikami Kan\",\"三上寛\"");
    WriteBytes(PathFromUtf8(list), csv);
    // Rename takes the English file name and sort takes the English artist; both are run so both
    // names are in use.
    ASSERT_EQ(RunCliCaptured({"rename", list}).exit_code, 0);
    ASSERT_EQ(RunCliCaptured({"sort", list, first.Child("sorted")}).exit_code, 0);
    // Both runs took effect before the new list relies on what they remember.
    ASSERT_TRUE(
        std::filesystem::exists(first.path() / "sorted" / "Mikami Kan" / "01 Cherry Blossoms.mp3"));

    // A new song with a full-width space inside the artist's name; the test expects the remembered
    // names anyway.
    WriteBytes(music_ / PathFromUtf8("07 さくら.mp3"),
               testing::Mp3WithId3v2Artists({"三上　寛"}, 3));
    WriteScannedList();
    ASSERT_EQ(RunCliCaptured({"suggest", list_}).exit_code, 0);
    const std::string filled = ReadBytes(PathFromUtf8(list_));
    // The track number 07 is kept and the remembered English title follows it.
    EXPECT_NE(filled.find("\"07 さくら\",\"07 Cherry Blossoms\",\"Mikami Kan\",\"三上　寛\""),
              std::string::npos)
        << filled;
}

#else

// Only built when MUSICTIDY_HAVE_SUGGEST is not defined.
TEST_F(CliSuggest, SaysSuggestionsAreNotPartOfThisBuildAndChangesNothing) {
    WriteScannedList();
    const std::string csv = ReadBytes(PathFromUtf8(list_));
    // The plain and dry-run forms must fail in the same way.
    for (const auto& args : {std::vector<std::string>{"suggest", list_},
                             std::vector<std::string>{"suggest", list_, "--dry-run"}}) {
        const CliRun run = RunCliCaptured(args);
        EXPECT_EQ(run.exit_code, kExitFailure);
        EXPECT_EQ(run.out, "");
        // The only output is the error line, prefixed with the program's name.
        EXPECT_EQ(run.err, std::string("musictidy-cli: ") + kSuggestUnavailable + "\n");
        EXPECT_EQ(ReadBytes(PathFromUtf8(list_)), csv);
    }
    const std::string other_list = work_.Child("other.csv");
    const CliRun scan =
        RunCliCaptured({"scan", Utf8FromPath(music_), "-o", other_list, "--suggest"});
    EXPECT_EQ(scan.exit_code, kExitFailure);
    EXPECT_EQ(scan.err, std::string("musictidy-cli: ") + kSuggestUnavailable + "\n");
    // scan --suggest fails before writing, so no list is left behind, not even an unfilled one.
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(other_list)));
}

#endif

}  // namespace
}  // namespace musictidy
