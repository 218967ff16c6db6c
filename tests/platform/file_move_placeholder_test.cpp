#ifndef _WIN32
// POSIX only: the routes a move takes where the file system refuses renameat2's
// RENAME_NOREPLACE, hard links and O_TMPFILE (FAT, exFAT, sshfs), taken here on any
// file system through the move's seams.
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/command_error.h"
#include "platform/file_move.h"
#include "support/move_outcome.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using ::testing::ElementsAre;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;
using testing::MoveMessage;
using testing::NamesIn;

// The two moves that reserve the target with a placeholder: a rename on one file
// system, and a copy's hidden file published onto another.
struct PlaceholderWay {
    const char* name;
    bool copy;
};
constexpr PlaceholderWay kPlaceholderWays[] = {{"rename", false}, {"copy", true}};

FileMoveSeams SeamsFor(const PlaceholderWay& way) {
    FileMoveSeams seams;
    seams.without_renameat2 = true;  // EINVAL
    seams.without_links = true;      // EPERM
    seams.without_tmpfile = true;    // EOPNOTSUPP
    seams.copy_as_if_across_devices = way.copy;
    return seams;
}

std::string Exists(const std::string& path) {
    return "指定されたファイルは既に存在します\r\n[" + path + "]";
}

TEST(PlaceholderMove, TheTargetIsAnEmptyFileOfOursJustBeforeTheRename) {
    for (const auto& way : kPlaceholderWays) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "song");
        FileMoveSeams seams = SeamsFor(way);
        struct stat seen {};
        int seen_result = -1;
        seams.after_reserving_target = [&] {
            seen_result = lstat((dir.path() / "b.mp3").c_str(), &seen);
        };
        EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("b.mp3"), &seams), "moved");
        EXPECT_EQ(seen_result, 0);
        EXPECT_TRUE(S_ISREG(seen.st_mode));
        EXPECT_EQ(seen.st_size, 0);
        EXPECT_EQ(ReadBytes(dir.path() / "b.mp3"), "song");
        EXPECT_THAT(NamesIn(dir.path()), ElementsAre("b.mp3"));
    }
}

// Another program acts on our placeholder before we check it: whatever it leaves
// is kept, the source stays, and nothing of ours is left behind.
TEST(PlaceholderMove, NeverRenamesOverAPlaceholderThatIsNoLongerOurs) {
    const struct {
        const char* name;
        void (*act)(const fs::path& target);
        const char* left;  // the target's bytes after; none for a folder
    } changes[] = {
        {"replaced by a new file",
         [](const fs::path& target) {
             fs::remove(target);
             WriteBytes(target, "theirs");
         },
         "theirs"},
        {"replaced by rename",
         [](const fs::path& target) {
             WriteBytes(target.parent_path() / "their.tmp", "theirs");
             fs::rename(target.parent_path() / "their.tmp", target);
         },
         "theirs"},
        {"written to", [](const fs::path& target) { WriteBytes(target, "theirs"); }, "theirs"},
        {"replaced by a folder",
         [](const fs::path& target) {
             fs::remove(target);
             fs::create_directory(target);
         },
         nullptr},
    };
    for (const auto& way : kPlaceholderWays) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(way.name) + ", " + change.name);
            TempDir dir;
            WriteBytes(dir.path() / "a.mp3", "song");
            FileMoveSeams seams = SeamsFor(way);
            seams.after_reserving_target = [&] { change.act(dir.path() / "b.mp3"); };
            EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("b.mp3"), &seams),
                      Exists(dir.Child("b.mp3")));
            EXPECT_EQ(ReadBytes(dir.path() / "a.mp3"), "song");
            if (change.left != nullptr) {
                EXPECT_EQ(ReadBytes(dir.path() / "b.mp3"), change.left);
            } else {
                EXPECT_TRUE(fs::is_directory(dir.path() / "b.mp3"));
            }
            EXPECT_THAT(NamesIn(dir.path()), ElementsAre("a.mp3", "b.mp3"));
        }
    }
}

TEST(PlaceholderMove, AFailedRenameTakesOurPlaceholderAway) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "song");
    FileMoveSeams seams = SeamsFor(kPlaceholderWays[0]);
    seams.after_reserving_target = [&] { fs::rename(dir.path() / "a.mp3", dir.path() / "c.mp3"); };
    EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("b.mp3"), &seams),
              "指定されたファイルが見つかりません \r\n[" + dir.Child("a.mp3") + "]");
    EXPECT_THAT(NamesIn(dir.path()), ElementsAre("c.mp3"));
}

// Only the errors that mean "this file system cannot" lead to the next route; any
// other refusal is the move's answer.
TEST(PlaceholderMove, TakenOnlyWhenHardLinksAreRefused) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "song");
    bool reserved = false;
    FileMoveSeams seams;
    seams.without_renameat2 = true;
    seams.after_reserving_target = [&] { reserved = true; };
    EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("b.mp3"), &seams), "moved");
    EXPECT_FALSE(reserved);
    seams.without_links = true;
    EXPECT_EQ(MoveMessage(dir.Child("b.mp3"), dir.Child("c.mp3"), &seams), "moved");
    EXPECT_TRUE(reserved);
    EXPECT_THAT(NamesIn(dir.path()), ElementsAre("c.mp3"));
}

// A target that differs from the source only in case is another file on this
// (case-sensitive) file system: the source steps aside to test that, and comes back.
TEST(OtherSpellingMove, AnotherFileUnderOtherCaseIsKept) {
    const struct {
        const char* name;
        FileMoveSeams seams;
    } ways[] = {{"rename", {}}, {"placeholder", SeamsFor(kPlaceholderWays[0])}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        WriteBytes(dir.path() / "Queen/a.mp3", "mine");
        WriteBytes(dir.path() / "queen/a.mp3", "theirs");
        EXPECT_EQ(MoveMessage(dir.Child("Queen/a.mp3"), dir.Child("queen/a.mp3"), &way.seams),
                  Exists(dir.Child("queen/a.mp3")));
        EXPECT_THAT(NamesIn(dir.path() / "Queen"), ElementsAre("a.mp3"));
        EXPECT_THAT(NamesIn(dir.path() / "queen"), ElementsAre("a.mp3"));
        EXPECT_EQ(ReadBytes(dir.path() / "Queen/a.mp3"), "mine");
        EXPECT_EQ(ReadBytes(dir.path() / "queen/a.mp3"), "theirs");
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
