// Hostile English names and artists, read from a list file, through Rename and
// Sort by artist from the command line: each row works or fails with a clear
// message, nothing crashes, no file is lost, and nothing lands outside the
// music folder and the destination.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "file_hashes.h"
#include "listfile/list_file_writer.h"
#include "platform/system_error_text.h"
#include "reorganise/reorganise_fixture.h"
#include "support/cli_run.h"
#include "support/gcc_bug_105329.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::FileHashes;
using testing::HashTree;
using testing::ListedRow;
using testing::ListOf;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    return names;
}

using testing::CliRun;
using testing::RunCliCaptured;

const std::vector<std::string>& HostileTexts() {
    static const std::vector<std::string> names = {
        "..",
        "../x",
        "/etc/passwd",
        std::string("a\0b", 3),
        ".",
        "...",
        "   ",
        ". . .",
        "\x01\x1b[31mred\x7f",
        "tab\tand\vfeed\f",
        std::string(300, 'n'),
        std::string(251, 'f'),  // with ".mp3", exactly the longest name
        "CON",
        "nul.txt",
        "COM1.mp3",
        "a/../../../../tmp/escaped",
        "\\\\server\\share\\x",
        "C:\\Windows\\System32\\drivers",
        "*?<>|\":",
        "\xE2\x80\xAEgnp.exe",  // right-to-left override
        "~",
        "-rf",
        "$(touch pwned)",
        "\xF0\x9F\x8E\xB5 \xE6\x9B\xB2",
    };
    return names;
}

class HostileNames : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < HostileTexts().size(); ++i) {
            WriteBytes(music_ / SongName(i), "song " + std::to_string(i));
        }
        WriteBytes(outside_ / "secret.mp3", "not listed");
        fs::create_directories(cwd_);
        fs::current_path(cwd_);
        before_ = HashTree(work_.path());
    }
    void TearDown() override { fs::current_path(old_cwd_); }

    MUSICTIDY_BEGIN_GCC_BUG_105329
    static std::string SongName(std::size_t i) { return "s" + std::to_string(100 + i) + ".mp3"; }
    MUSICTIDY_END_GCC_BUG_105329

    // Every song's bytes are still somewhere below the work folder, once; the
    // file outside the list is where it was; nothing else appeared.
    void ExpectEverySongKept() {
        const FileHashes after = HashTree(work_.path());
        std::multiset<testing::Fingerprint> songs_before;
        std::multiset<testing::Fingerprint> songs_after;
        for (const auto& [path, print] : before_) {
            songs_before.insert(print);
        }
        for (const auto& [path, print] : after) {
            if (path != "list.csv" && path != "list.renamed.csv") {
                songs_after.insert(print);
            }
        }
        EXPECT_EQ(songs_after, songs_before);
        ASSERT_TRUE(after.contains("outside/secret.mp3"));
        EXPECT_EQ(after.at("outside/secret.mp3"), before_.at("outside/secret.mp3"));
        for (const auto& [path, print] : after) {
            // A song stays in the music folder or sits in one artist folder of the destination.
            const fs::path relative = PathFromUtf8(path);
            const auto depth = std::distance(relative.begin(), relative.end());
            const std::string top = Utf8FromPath(*relative.begin());
            EXPECT_TRUE((top == "music" && depth == 2) || (top == "sorted" && depth == 3) ||
                        path == "list.csv" || path == "list.renamed.csv" ||
                        path == "outside/secret.mp3")
                << path;
        }
        for (const char* escaped : {"x", "escaped", "passwd"}) {
            EXPECT_FALSE(fs::exists(work_.path().parent_path() / escaped)) << escaped;
        }
        EXPECT_TRUE(fs::is_empty(cwd_));
    }

    void WriteList(const std::vector<ListedRow>& rows) {
        WriteBytes(list_, WriteListFile(ListOf(rows)));
    }

    TempDir work_;
    const fs::path music_ = work_.path() / "music";
    const fs::path outside_ = work_.path() / "outside";
    const fs::path dest_ = work_.path() / "sorted";
    const fs::path cwd_ = work_.path() / "cwd";
    const std::string list_ = work_.Child("list.csv");
    const fs::path old_cwd_ = fs::current_path();
    FileHashes before_;
};

TEST_F(HostileNames, RenameTellsEachRowsOutcomeAndKeepsEveryFile) {
    std::vector<ListedRow> rows;
    for (std::size_t i = 0; i < HostileTexts().size(); ++i) {
        rows.push_back({Utf8FromPath(music_), SongName(i), HostileTexts()[i], HostileTexts()[i]});
    }
    WriteList(rows);

    // The dry run foresees the name too long for the file system, as the real run meets it.
    const CliRun preview = RunCliCaptured({"rename", list_, "--dry-run"});
    EXPECT_EQ(preview.exit_code, 1) << preview.err;
    EXPECT_NE(preview.out.find("fail " + Utf8FromPath(music_ / SongName(10)) + ": " +
                               SystemErrorText(ENAMETOOLONG)),
              std::string::npos)
        << preview.out;
    std::istringstream lines(preview.out);
    int row_lines = 0;
    for (std::string line; std::getline(lines, line);) {
        row_lines +=
            line.starts_with("rename ") || line.starts_with("skip ") || line.starts_with("fail ");
    }
    EXPECT_EQ(row_lines, static_cast<int>(rows.size())) << preview.out;

    const CliRun rename = RunCliCaptured({"rename", list_});
    EXPECT_EQ(rename.exit_code, 1) << rename.err;
    EXPECT_NE(rename.out.find("Succeeded: 18\nFailed: 1\nSkipped: 5\nLast error: " +
                              SystemErrorText(ENAMETOOLONG) + "\n[" +
                              Utf8FromPath(music_ / SongName(10)) + "]"),
              std::string::npos)
        << rename.out;
    for (const char* renamed :
         {"..-x.mp3", "-etc-passwd.mp3", "tab-and-feed.mp3", "a.mp3", "CON.mp3", "nul.txt.mp3",
          "COM1.mp3", "a-..-..-..-..-tmp-escaped.mp3", "-------.mp3", "--server-share-x.mp3",
          "~.mp3", "-rf.mp3", "$(touch pwned).mp3"}) {
        EXPECT_TRUE(fs::exists(music_ / renamed)) << renamed;
    }
    EXPECT_TRUE(fs::exists(music_ / (std::string(251, 'f') + ".mp3")));
    ExpectEverySongKept();
}

TEST_F(HostileNames, SortPutsEachSongInOneArtistFolderOrTellsWhyNot) {
    for (std::size_t i = 0; i < HostileTexts().size(); ++i) {
        const std::string& artist = HostileTexts()[i];
        SCOPED_TRACE(::testing::PrintToString(artist));
        WriteList({{Utf8FromPath(music_), SongName(i), "", artist}});
        const CliRun sort = RunCliCaptured({"sort", list_, Utf8FromPath(dest_)});
        if (sort.exit_code == 0) {
            EXPECT_FALSE(fs::exists(music_ / SongName(i)));
            int places = 0;
            for (const auto& folder : fs::directory_iterator(dest_)) {
                places += fs::exists(folder.path() / SongName(i));
            }
            EXPECT_EQ(places, 1);
        } else {
            EXPECT_EQ(sort.exit_code, 1);
            EXPECT_TRUE(fs::exists(music_ / SongName(i)));
            EXPECT_NE(sort.err.find("\n[" + Utf8FromPath(dest_)), std::string::npos) << sort.err;
        }
    }
    // Only the 300-byte artist fails, as no folder name may be that long.
    EXPECT_THAT(NamesIn(music_), ::testing::ElementsAre(SongName(10)));
    EXPECT_THAT(NamesIn(dest_),
                ::testing::IsSupersetOf({"__", "_etc_passwd", "a", "_", "___", "Unknown Artist",
                                         ". . .", "CON", "nul.txt", "~", "-rf",
                                         "a_.._.._.._.._tmp_escaped", "_______"}));
    ExpectEverySongKept();
}

// When a row's file is gone, Sort tries its English name as the file's name in
// the same folder; a name that leads out of that folder must not move a file
// that no row lists.
TEST_F(HostileNames, SortNeverTakesAFileFromOutsideTheRowsFolder) {
    const std::string secret = Utf8FromPath(outside_ / "secret.mp3");
    const std::vector<std::string> escapes = {
        secret,
        "../outside/secret.mp3",
        "./../outside/secret.mp3",
        "../../" + Utf8FromPath(work_.path().filename()) + "/outside/secret.mp3",
    };
    for (const auto& escape : escapes) {
        SCOPED_TRACE(escape);
        WriteList({{Utf8FromPath(music_), "gone.mp3", escape, "Thief"}});
        const CliRun sort = RunCliCaptured({"sort", list_, Utf8FromPath(dest_)});
        EXPECT_EQ(sort.exit_code, 0) << sort.err;
        EXPECT_TRUE(fs::exists(secret));
        EXPECT_FALSE(fs::exists(dest_ / "Thief" / "secret.mp3"));
    }
    // A plain name in the row's folder still serves.
    WriteList({{Utf8FromPath(music_), "gone.mp3", SongName(0), "Found"}});
    EXPECT_EQ(RunCliCaptured({"sort", list_, Utf8FromPath(dest_)}).exit_code, 0);
    EXPECT_TRUE(fs::exists(dest_ / "Found" / SongName(0)));
    ExpectEverySongKept();
}

}  // namespace
}  // namespace musictidy
