/*
 * Runs the no-replace move through each route it can take, forced by FileMoveSeams switches on
 * whatever file system holds the temporary folder, and checks the files on disk as well as the
 * message. MoveMessage turns each move into "moved" or the error text naming a path. NamesIn shows
 * that no hidden copy or placeholder is left behind. Hooks such as after_checks and write_error
 * let a test act between steps or fail one write. One test needs /dev/shm on a second device and
 * skips without it, and another runs the move as a second user.
 */
#ifndef _WIN32
// POSIX only: renameat2, O_TMPFILE and another user (Windows: windows_platform_test.cpp).
#include "platform/file_move.h"

#include <fcntl.h>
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
#include "platform/system_error_text.h"
#include "reorganise/other_user.h"
#include "support/move_outcome.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;
using testing::MoveMessage;
using testing::NamesIn;

// Builds a payload whose bytes change from one index to the next (0 at index 0, 239 at index 1),
// so a block that is dropped or copied to the wrong offset changes the result instead of matching
// by chance.
std::string SomeBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xff);
    }
    return bytes;
}

// The ways a move can go: a rename, a hard link where renameat2 is missing, a
// rename over a placeholder where hard links are missing too (FAT, exFAT), and a
// copy (unnamed, under a hidden name published by a link or over a placeholder) as
// across file systems.
struct Way {
    const char* name;
    // The switches that force this route; a default FileMoveSeams takes the plain rename.
    FileMoveSeams seams;
};

// Six routes, each made from default seams plus the switches that close the routes before it. The
// last copies the hidden-copy switches and then also refuses links, so it differs from the fifth
// in that one switch.
std::vector<Way> AllWays() {
    std::vector<Way> ways(6);
    ways[0].name = "rename";
    ways[1].name = "link";
    ways[1].seams.without_renameat2 = true;
    ways[2].name = "placeholder";
    ways[2].seams.without_renameat2 = true;
    ways[2].seams.without_links = true;
    ways[3].name = "unnamed copy";
    ways[3].seams.copy_as_if_across_devices = true;
    ways[4].name = "hidden copy";
    ways[4].seams.copy_as_if_across_devices = true;
    ways[4].seams.without_tmpfile = true;
    // With renameat2 refused as well, the hidden copy has to be published another way than the
    // plain rename.
    ways[4].seams.without_renameat2 = true;
    ways[5].name = "hidden copy over a placeholder";
    ways[5].seams = ways[4].seams;
    ways[5].seams.without_links = true;
    return ways;
}

// Moves into a subfolder by every route, then checks that the source is gone and that neither
// folder holds anything but the result, which would show a leftover hidden copy or placeholder.
TEST(MoveFileNoReplace, MovesTheFileEveryWay) {
    for (const auto& way : AllWays()) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "song");
        fs::create_directory(dir.path() / "sub");
        EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("sub/b.mp3"), &way.seams), "moved");
        EXPECT_EQ(ReadBytes(dir.path() / "sub/b.mp3"), "song");
        EXPECT_THAT(NamesIn(dir.path()), ::testing::ElementsAre("sub"));
        EXPECT_THAT(NamesIn(dir.path() / "sub"), ::testing::ElementsAre("b.mp3"));
    }
}

// One folder serves all routes, since every move here must fail and leave it as it was. The
// targets are a regular file, a folder, a dangling symlink (an entry though it points nowhere) and
// the source itself. Each must give the already-exists text naming that target.
TEST(MoveFileNoReplace, NeverReplacesWhatIsAtTheTarget) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "mine");
    WriteBytes(dir.path() / "file.mp3", "theirs");
    fs::create_directory(dir.path() / "folder.mp3");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling.mp3");
    for (const auto& way : AllWays()) {
        for (const char* target : {"file.mp3", "folder.mp3", "dangling.mp3", "a.mp3"}) {
            SCOPED_TRACE(std::string(way.name) + " " + target);
            EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child(target), &way.seams),
                      "指定されたファイルは既に存在します\r\n[" + dir.Child(target) + "]");
        }
    }
    EXPECT_EQ(ReadBytes(dir.path() / "a.mp3"), "mine");
    EXPECT_EQ(ReadBytes(dir.path() / "file.mp3"), "theirs");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.mp3"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.mp3"));
}

TEST(MoveFileNoReplace, KeepsATargetThatAppearsAfterTheChecks) {
    // Taken by value so that after_checks can be set on this copy of the route's seams.
    for (auto way : AllWays()) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "mine");
        // The target appears after the move has found the name free, so only the no-replace step
        // can refuse it; the file written here and the source must both survive.
        way.seams.after_checks = [&] { WriteBytes(dir.path() / "b.mp3", "theirs"); };
        EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("b.mp3"), &way.seams),
                  "指定されたファイルは既に存在します\r\n[" + dir.Child("b.mp3") + "]");
        EXPECT_EQ(ReadBytes(dir.path() / "a.mp3"), "mine");
        EXPECT_EQ(ReadBytes(dir.path() / "b.mp3"), "theirs");
        EXPECT_THAT(NamesIn(dir.path()), ::testing::ElementsAre("a.mp3", "b.mp3"));
    }
}

TEST(MoveFileNoReplace, NamesWhatIsMissing) {
    for (const auto& way : AllWays()) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "song");
        fs::create_directory(dir.path() / "folder.mp3");
        // A missing parent on either side, or a target below a regular file, gives the
        // path-not-found text. A missing source, or a source that is a folder, gives the
        // file-not-found text, which ends in a space. An embedded NUL gives the invalid-characters
        // text with the whole path, NUL included.
        const struct {
            std::string source;
            std::string target;
            std::string expected;
        } cases[] = {
            {dir.Child("gone/a.mp3"), dir.Child("b.mp3"),
             "指定されたパスが見つかりません\r\n[" + dir.Child("gone/a.mp3") + "]"},
            {dir.Child("gone.mp3"), dir.Child("b.mp3"),
             "指定されたファイルが見つかりません \r\n[" + dir.Child("gone.mp3") + "]"},
            {dir.Child("folder.mp3"), dir.Child("b.mp3"),
             "指定されたファイルが見つかりません \r\n[" + dir.Child("folder.mp3") + "]"},
            {dir.Child("a.mp3"), dir.Child("gone/b.mp3"),
             "指定されたパスが見つかりません\r\n[" + dir.Child("gone/b.mp3") + "]"},
            {dir.Child("a.mp3"), dir.Child("a.mp3/b.mp3"),
             "指定されたパスが見つかりません\r\n[" + dir.Child("a.mp3/b.mp3") + "]"},
            {dir.Child("a.mp3") + std::string(1, '\0') + "x", dir.Child("b.mp3"),
             "パスに無効な文字が含まれています\r\n[" + dir.Child("a.mp3") + std::string(1, '\0') +
                 "x]"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.expected);
            EXPECT_EQ(MoveMessage(c.source, c.target, &way.seams), c.expected);
        }
        // The source's bytes must come through every failing case of every route unchanged.
        EXPECT_EQ(ReadBytes(dir.path() / "a.mp3"), "song");
    }
}

TEST(MoveFileNoReplace, MakesRelativePathsAbsolute) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "a");
    WriteBytes(dir.path() / "b.mp3", "b");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const std::string message = MoveMessage("a.mp3", "b.mp3");
    const std::string moved = MoveMessage("a.mp3", "c.mp3");
    // The working directory is process-wide, so it is set back right after the two moves and
    // before any check.
    fs::current_path(before);
    // The refusal names the target as an absolute path under dir, though the move was given only
    // "b.mp3".
    EXPECT_EQ(message, "指定されたファイルは既に存在します\r\n[" + dir.Child("b.mp3") + "]");
    EXPECT_EQ(moved, "moved");
    EXPECT_EQ(ReadBytes(dir.path() / "c.mp3"), "a");
}

// Data, permission bits and modification time of a file.
struct FileFacts {
    std::string bytes;
    // Permission bits only: FactsOf masks off the file type with 07777.
    mode_t mode;
    timespec modified;
};

FileFacts FactsOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return {ReadBytes(path), static_cast<mode_t>(info.st_mode & 07777), info.st_mtim};
}

// Gives the file mode 0640 and fixed times with non-zero nanoseconds (modification time 1234567890
// s plus 123456789 ns). A copy that drops the mode, keeps only whole seconds or takes its own time
// then fails the comparison. utimensat takes the access time first, then the modification time. A
// failed ASSERT here ends only this helper.
void MakeOldFile(const fs::path& path, const std::string& bytes) {
    WriteBytes(path, bytes);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const timespec times[2] = {{1000000000, 5}, {1234567890, 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void ExpectSameFacts(const FileFacts& actual, const FileFacts& expected) {
    // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print megabytes of data.
    EXPECT_TRUE(actual.bytes == expected.bytes);
    EXPECT_EQ(actual.mode, expected.mode);
    EXPECT_EQ(actual.modified.tv_sec, expected.modified.tv_sec);
    EXPECT_EQ(actual.modified.tv_nsec, expected.modified.tv_nsec);
}

TEST(MoveFileNoReplace, CopiesAcrossFileSystemsKeepingDataModeAndTime) {
    TempDir here;
    if (!fs::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm to move to";
    }
    TempDir there(fs::path("/dev/shm"));
    struct stat here_info {};
    struct stat there_info {};
    ASSERT_EQ(stat(here.path().c_str(), &here_info), 0);
    ASSERT_EQ(stat(there.path().c_str(), &there_info), 0);
    // Same st_dev means both folders are on one device, and the move would not have to cross file
    // systems.
    if (here_info.st_dev == there_info.st_dev) {
        GTEST_SKIP() << "/dev/shm and " << here.text() << " are on one device";
    }
    // Three mebibytes and 17 bytes, not a round size, with the varying pattern of SomeBytes.
    const std::string bytes = SomeBytes(3 * 1024 * 1024 + 17);
    MakeOldFile(here.path() / "a.mp3", bytes);
    const FileFacts before = FactsOf(here.path() / "a.mp3");

    EXPECT_EQ(MoveMessage(here.Child("a.mp3"), there.Child("a.mp3")), "moved");
    EXPECT_FALSE(fs::exists(here.path() / "a.mp3"));
    ExpectSameFacts(FactsOf(there.path() / "a.mp3"), before);
    EXPECT_THAT(NamesIn(there.path()), ::testing::ElementsAre("a.mp3"));

    // Back again, onto a name that is taken on the other side: nothing changes.
    WriteBytes(here.path() / "a.mp3", "theirs");
    // Refused because here/a.mp3 was written again. The file on the /dev/shm side must keep the
    // data, mode and time it arrived with.
    EXPECT_EQ(MoveMessage(there.Child("a.mp3"), here.Child("a.mp3")),
              "指定されたファイルは既に存在します\r\n[" + here.Child("a.mp3") + "]");
    EXPECT_EQ(ReadBytes(here.path() / "a.mp3"), "theirs");
    ExpectSameFacts(FactsOf(there.path() / "a.mp3"), before);
}

// The hidden-name copy, without O_TMPFILE but with renameat2 allowed, must also keep the mode and
// the modification time.
TEST(MoveFileNoReplace, HiddenCopyKeepsModeAndTimeToo) {
    TempDir dir;
    MakeOldFile(dir.path() / "a.mp3", "song");
    const FileFacts before = FactsOf(dir.path() / "a.mp3");
    FileMoveSeams seams;
    seams.copy_as_if_across_devices = true;
    seams.without_tmpfile = true;
    fs::create_directory(dir.path() / "to");
    EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("to/a.mp3"), &seams), "moved");
    ExpectSameFacts(FactsOf(dir.path() / "to/a.mp3"), before);
    EXPECT_THAT(NamesIn(dir.path() / "to"), ::testing::ElementsAre("a.mp3"));
}

TEST(MoveFileNoReplace, CopyFailingPartWayLeavesTheSourceAndNoTrace) {
    // Both copy routes, unnamed and hidden, each with a full disk and with an I/O error.
    // write_error fails only the write numbered 2, so the copy fails part way. The message carries
    // that error's text and names the source, and the target folder must end empty.
    for (const bool without_tmpfile : {false, true}) {
        for (const int error : {ENOSPC, EIO}) {
            SCOPED_TRACE(std::to_string(without_tmpfile) + " " + std::to_string(error));
            TempDir dir;
            const std::string bytes = SomeBytes(3 * 1024 * 1024);
            WriteBytes(dir.path() / "a.mp3", bytes);
            fs::create_directory(dir.path() / "to");
            FileMoveSeams seams;
            seams.copy_as_if_across_devices = true;
            seams.without_tmpfile = without_tmpfile;
            seams.write_error = [error](int write_number) { return write_number == 2 ? error : 0; };
            EXPECT_EQ(MoveMessage(dir.Child("a.mp3"), dir.Child("to/a.mp3"), &seams),
                      SystemErrorText(error) + "\r\n[" + dir.Child("a.mp3") + "]");
            EXPECT_TRUE(ReadBytes(dir.path() / "a.mp3") == bytes);
            EXPECT_TRUE(NamesIn(dir.path() / "to").empty());
        }
    }
}

// The copy is recorded nowhere while the source stays: it goes again, so that no
// file is left twice.
TEST(MoveFileNoReplace, TakesTheCopyBackWhenTheSourceCannotBeDeletedAfterIt) {
    TempDir dir;
    // Mode 0711 lets the other user pass through this folder to the ones inside it.
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(dir.path() / "from");
    fs::create_directory(dir.path() / "to");
    WriteBytes(dir.path() / "from/a.mp3", "song");
    chmod((dir.path() / "from/a.mp3").c_str(), 0644);
    // from is 0555, so the other user can read the source but not delete it; to is 0777, so that
    // user can write the copy there.
    chmod((dir.path() / "from").c_str(), 0555);
    chmod((dir.path() / "to").c_str(), 0777);
    const std::string source = dir.Child("from/a.mp3");
    const std::string target = dir.Child("to/a.mp3");
    // The move runs as another user. Deleting the source after the copy fails with EACCES, and the
    // checks show that the copy was removed again and the source kept.
    const std::string message = testing::RunAsOtherUser([&] {
        FileMoveSeams seams;
        seams.copy_as_if_across_devices = true;
        return MoveMessage(source, target, &seams);
    });
    EXPECT_EQ(message, SystemErrorText(EACCES) + "\r\n[" + source + "]");
    EXPECT_EQ(ReadBytes(source), "song");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_empty(dir.path() / "to"));
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
