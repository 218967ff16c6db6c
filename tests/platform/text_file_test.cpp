/*
 * Checks the POSIX file helpers. ReadWholeFile must return every byte of a file, or the errno when
 * it fails. WriteFileAtomically must give a new file the mode the umask allows, keep the mode of a
 * file it replaces, write through a symbolic link to the file it names, and leave a file alone
 * when the caller may not write it. Each test builds its files in a fresh TempDir.
 */
#ifndef _WIN32
// POSIX only: modes, links and another user; Windows: tests/platform/windows_platform_test.cpp.
#include "platform/text_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "listfile/run_as_nobody.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::RunAsNobody;
using testing::TempDir;
using testing::WriteBytes;

// Masking with 07777 drops the file-type bits, so a regular file reads as 0644 and not 0100644. A
// failed stat is only an EXPECT, so the test goes on with mode 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(TextFile, ReadsEveryByte) {
    TempDir dir;
    const std::string path = dir.Child("bytes");
    // A NUL at index 5 and a 0xFF as the last byte show that reading neither stops at a NUL nor
    // loses a high byte.
    std::string bytes(300000, 'x');
    bytes[5] = '\0';
    bytes.back() = '\xFF';
    WriteBytes(path, bytes);
    const FileReadResult read = ReadWholeFile(path);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, bytes);

    // An empty file reads back as empty bytes, and a missing file reports ENOENT in `error`.
    WriteBytes(path, "");
    EXPECT_EQ(ReadWholeFile(path).bytes, "");
    EXPECT_EQ(ReadWholeFile(dir.Child("missing")).error, ENOENT);
}

TEST(TextFile, NewFileGetsTheUsualModeAndReplacedFileKeepsItsOwn) {
    TempDir dir;
    const std::string fresh = dir.Child("fresh.csv");
    // The umask is fixed so the expected mode is known: 0666 & ~022 = 0644. The caller's mask is
    // restored at once.
    const mode_t mask = ::umask(022);
    const FileWriteResult written = WriteFileAtomically(fresh, "new");
    ::umask(mask);
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(ModeOf(fresh), 0644u);

    const std::string kept = dir.Child("kept.csv");
    WriteBytes(kept, "old");
    ::chmod(kept.c_str(), 0604);
    ASSERT_TRUE(WriteFileAtomically(kept, "new").ok());
    EXPECT_EQ(ReadBytes(kept), "new");
    EXPECT_EQ(ModeOf(kept), 0604u);
}

TEST(TextFile, ReplacesTheFileALinkPointsTo) {
    TempDir dir;
    WriteBytes(dir.path() / "real.csv", "old");
    // The link holds a relative target. After the write it must still be a link, and the file it
    // names holds the new bytes.
    std::filesystem::create_symlink("real.csv", dir.path() / "link.csv");
    ASSERT_TRUE(WriteFileAtomically(dir.Child("link.csv"), "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.csv"));
    EXPECT_EQ(ReadBytes(dir.path() / "real.csv"), "new");
}

TEST(TextFile, DoesNotReplaceAFileItMayNotWrite) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string path = dir.Child("read-only.csv");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0444);
    const std::string result = RunAsNobody([&] {
        const FileWriteResult written = WriteFileAtomically(path, "new");
        // The work runs as another user and returns text, so the failure kind and the errno are
        // packed into one string.
        return std::to_string(static_cast<int>(written.failure)) + " " +
               std::to_string(written.error);
    });
    EXPECT_EQ(result, std::to_string(static_cast<int>(FileWriteFailure::kCreate)) + " " +
                          std::to_string(EACCES));
    EXPECT_EQ(ReadBytes(path), "old");
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
