/*
 * Checks the existence queries and folder creation on POSIX paths. FileExists and FolderExists
 * follow symlinks, while EntryExists is also true for a dangling symlink. A path below a regular
 * file, an empty path, a path with a NUL and a missing Japanese name give false from all three.
 * CreateFolders makes the missing parents and accepts a folder that is already there. It throws
 * CommandError with the errno text or the invalid-characters text, followed by the path in
 * brackets.
 */
#ifndef _WIN32
// POSIX only: links and errno texts; Windows: tests/platform/windows_platform_test.cpp.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(FileSystem, TellsFilesFoldersAndEntriesApart) {
    TempDir dir;
    WriteBytes(dir.path() / "file.mp3", "x");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.path() / "file.mp3", dir.path() / "link.mp3");
    fs::create_symlink(dir.path() / "folder", dir.path() / "folder-link");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    const struct {
        std::string path;
        bool file;
        bool folder;
        bool entry;
    } cases[] = {
        {dir.Child("file.mp3"), true, false, true},
        {dir.Child("folder"), false, true, true},
        {dir.Child("link.mp3"), true, false, true},
        {dir.Child("folder-link"), false, true, true},
        {dir.Child("dangling"), false, false, true},
        {dir.Child("missing"), false, false, false},
        {dir.Child("file.mp3/below"), false, false, false},
        {"", false, false, false},
        {dir.Child("file.mp3") + std::string(1, '\0') + "x", false, false, false},
        {dir.Child("日本語"), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.file);
        EXPECT_EQ(FolderExists(c.path), c.folder);
        EXPECT_EQ(EntryExists(c.path), c.entry);
    }
}

TEST(FileSystem, CreatesFoldersWithTheirParents) {
    TempDir dir;
    const std::string deep = dir.Child("a/日本語/c");
    CreateFolders(deep);
    EXPECT_TRUE(FolderExists(deep));
    CreateFolders(deep);  // already there: fine

    WriteBytes(dir.path() / "file", "x");
    const struct {
        std::string path;
        std::string message;
    } failures[] = {
        {dir.Child("file"), SystemErrorText(ENOTDIR) + "\r\n[" + dir.Child("file") + "]"},
        {dir.Child("file/below"),
         SystemErrorText(ENOTDIR) + "\r\n[" + dir.Child("file/below") + "]"},
        {dir.Child("x") + std::string(1, '\0'),
         "パスに無効な文字が含まれています\r\n[" + dir.Child("x") + std::string(1, '\0') + "]"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.path);
        // Each case must throw; ADD_FAILURE records a call that returns instead, and the loop goes
        // on.
        try {
            CreateFolders(c.path);
            ADD_FAILURE() << "no failure";
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
