/*
 * Checks that a move or an identity lookup given a held OpenFolder ends the same way as one by the
 * whole path. Outcome turns MoveCheckedFileNoReplace's result into a word, or the CommandError's
 * message, so the cases compare as text. The folder is opened on src once and reused for every
 * case. A source outside it, and a held folder that was removed and made again, must still be
 * found by the path.
 */
#ifndef _WIN32
// POSIX only: Windows holds no folder open.
// A command holds its rows' folder open and names each file by its name in it: the
// moves and looks that way must end exactly as they do by the whole path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/command_error.h"
#include "platform/file_identity.h"
#include "platform/file_move.h"
#include "platform/open_folder.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string Outcome(const std::string& source, const std::string& target,
                    const OpenFolder& folder) {
    try {
        // The return after the switch covers a value outside the four named results and gives an
        // empty string.
        switch (MoveCheckedFileNoReplace(source, target, folder)) {
            case MoveResult::kMoved:
                return "moved";
            case MoveResult::kCopied:
                return "copied";
            case MoveResult::kTargetExists:
                return "taken";
            case MoveResult::kSourceInUse:
                return "in use";
        }
    } catch (const CommandError& error) {
        return error.Message();
    }
    return {};
}

TEST(HeldFolderMove, EndsAsTheMoveByWholePathDoes) {
    TempDir dir;
    fs::create_directory(dir.path() / "src");
    fs::create_directory(dir.path() / "Artist");
    fs::create_directory(dir.path() / "elsewhere");
    WriteBytes(dir.path() / "src/taken.mp3", "theirs");
    WriteBytes(dir.path() / "Artist/taken.mp3", "theirs");
    OpenFolder folder;
    folder.Open(dir.Child("src"));
    // Confirms that sources under src go through the held folder.
    ASSERT_TRUE(folder.Holds(dir.Child("src/a.mp3")));
    const struct {
        std::string source;
        std::string target;
        std::string expected;
    } cases[] = {
        {"src/a.mp3", "src/Song.mp3", "moved"},
        {"src/b.mp3", "Artist/b.mp3", "moved"},
        {"src/c.mp3", "src/taken.mp3", "taken"},
        {"src/d.mp3", "Artist/taken.mp3", "taken"},
        {"src/e.mp3", "gone/e.mp3",
         "指定されたパスが見つかりません\r\n[" + dir.Child("gone/e.mp3") + "]"},
        {"src/vanished.mp3", "Artist/vanished.mp3",
         "指定されたファイルが見つかりません \r\n[" + dir.Child("src/vanished.mp3") + "]"},
        {"elsewhere/f.mp3", "Artist/f.mp3", "moved"},  // not in the folder held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " -> " + c.target);
        // Each source is written just before its move, with its own relative path as its bytes, so
        // the target's content shows which file arrived. src/vanished.mp3 is never written, which
        // makes the missing-source case.
        if (c.source != "src/vanished.mp3") {
            WriteBytes(dir.path() / c.source, c.source);
        }
        EXPECT_EQ(Outcome(dir.Child(c.source), dir.Child(c.target), folder), c.expected);
        if (c.expected == "moved") {
            EXPECT_FALSE(fs::exists(dir.path() / c.source));
            EXPECT_EQ(ReadBytes(dir.path() / c.target), c.source);
        } else if (c.source != "src/vanished.mp3") {
            EXPECT_EQ(ReadBytes(dir.path() / c.source), c.source);
        }
    }
    // No case may replace either taken target.
    EXPECT_EQ(ReadBytes(dir.path() / "src/taken.mp3"), "theirs");
    EXPECT_EQ(ReadBytes(dir.path() / "Artist/taken.mp3"), "theirs");
}

TEST(HeldFolderMove, LooksUpWhatTheWholePathFinds) {
    TempDir dir;
    fs::create_directory(dir.path() / "src");
    WriteBytes(dir.path() / "src/song.mp3", "song");
    fs::create_directory(dir.path() / "src/folder.mp3");
    fs::create_symlink(dir.path() / "src/song.mp3", dir.path() / "src/link.mp3");
    OpenFolder folder;
    folder.Open(dir.Child("src"));
    for (const char* name : {"song.mp3", "folder.mp3", "link.mp3", "missing.mp3"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.Child("src/" + std::string(name));
        // For a file, a folder, a symlink and a missing name, the lookup through the held folder
        // must equal the one by path.
        EXPECT_EQ(RegularFileIdentity(path, folder), RegularFileIdentity(path));
    }
    // The symlink is followed to song.mp3 and gives an identity.
    EXPECT_TRUE(RegularFileIdentity(dir.Child("src/link.mp3"), folder).has_value());
}

TEST(HeldFolderMove, AFolderRemovedWhileHeldIsLookedForByItsPath) {
    TempDir dir;
    fs::create_directory(dir.path() / "src");
    OpenFolder folder;
    folder.Open(dir.Child("src"));
    // Taken away and made again: the folder held is no more, the path names the new one.
    fs::remove(dir.path() / "src");
    fs::create_directory(dir.path() / "src");
    fs::create_directory(dir.path() / "Artist");
    WriteBytes(dir.path() / "src/a.mp3", "song");
    // The held handle now refers to a removed folder, yet the lookup and the move must reach the
    // new src by its path.
    EXPECT_TRUE(RegularFileIdentity(dir.Child("src/a.mp3"), folder).has_value());
    EXPECT_EQ(Outcome(dir.Child("src/a.mp3"), dir.Child("Artist/a.mp3"), folder), "moved");
    EXPECT_EQ(ReadBytes(dir.path() / "Artist/a.mp3"), "song");
}

}  // namespace
}  // namespace musictidy

#endif
