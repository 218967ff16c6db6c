// Saving must never cost the user the list file they already have.
#ifndef _WIN32
// POSIX only: failures made by running as another user in a forked child.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "listfile/list_file_commands.h"
#include "model/music_list.h"
#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "run_as_nobody.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::RunAsNobody;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;

// The file starts with the UTF-8 byte order mark. Each test compares the file byte for byte after
// a failed save, so any truncation or partial overwrite would show.
const std::string kOldFile = "\xEF\xBB\xBF\"old\",\"list\"\r\n";

// Big enough to be written in several pieces.
MusicList LargeList() {
    MusicList list;
    list.SetRowCount(20001);
    // Row 0 is the header, so filling starts at row 1. The list ends up with 20000 data rows of
    // multi-byte text.
    for (int row = 1; row < list.RowCount(); ++row) {
        list.SetCell(0, row, "/music/邦楽/アーティスト " + std::to_string(row));
        list.SetCell(1, row, "曲のタイトル " + std::to_string(row) + ".mp3");
    }
    return list;
}

// Directory order is unspecified, but every comparison below is against a single name. Order
// therefore never matters, and any leftover scratch file shows up as an extra entry.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The scripted UI answers the save prompt with `path`. Only a CommandError is caught and turned
// into its message. Any other exception propagates, and a save that succeeds gives the sentinel
// "(no failure)".
std::string SaveFailure(const MusicList& list, const std::string& path) {
    ScriptedUi ui;
    ui.save_answers.push_back(path);
    try {
        SaveListCommand(list, ui);
    } catch (const CommandError& error) {
        return error.Message();
    }
    return "(no failure)";
}

// Makes the n-th write (counting from 1) fail with `error`, for its lifetime.
class FailingWrite {
public:
    FailingWrite(int failing_call, int error) {
        SetWriteCallForTesting(
            [this, failing_call, error](int fd, const void* data, std::size_t size) -> long {
                // `calls_` is incremented before the comparison, so counting starts at 1. With
                // `failing_call` = 2, the first call really writes, the second returns -1 with
                // `errno` set, and the third and later calls write again.
                if (++calls_ == failing_call) {
                    errno = error;
                    return -1;
                }
                return static_cast<long>(::write(fd, data, size));
            });
    }
    // The hook's lambda captures `this`, so a copy or move would leave the hook pointing at the
    // original object.
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;
    ~FailingWrite() { SetWriteCallForTesting({}); }

    int calls() const { return calls_; }

private:
    int calls_ = 0;
};

TEST(ListFileSaveFailure, WriteFailingPartWayKeepsTheOldFileWhole) {
    const MusicList list = LargeList();
    // The EIO case fails the very first write, before any byte lands. The ENOSPC case fails the
    // second write, after part of the list is out.
    for (const auto& [failing_call, error] : {std::pair{1, EIO}, std::pair{2, ENOSPC}}) {
        TempDir dir;
        const std::string path = dir.Child("MusicList.csv");
        WriteBytes(path, kOldFile);
        FailingWrite failing(failing_call, error);
        EXPECT_EQ(SaveFailure(list, path),
                  "ストリームへの書き込みエラー: " + SystemErrorText(error));
        // This proves the injected failure was actually reached, rather than the save failing some
        // other way.
        EXPECT_GE(failing.calls(), failing_call);
        EXPECT_EQ(ReadBytes(path), kOldFile);
        EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"MusicList.csv"});
    }
}

// The folder must stay empty: no partial file under the chosen name and no scratch file under any
// other.
TEST(ListFileSaveFailure, FailedWriteOfANewFileLeavesNothing) {
    TempDir dir;
    FailingWrite failing(2, ENOSPC);
    EXPECT_NE(SaveFailure(LargeList(), dir.Child("new.csv")), "(no failure)");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A missing parent folder gives ENOENT, and a name that is a folder gives EISDIR. Both are
// reported with the "cannot create" text.
TEST(ListFileSaveFailure, NamesThatCannotBeCreated) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.csv");
    const std::string missing = dir.Child("no such folder/list.csv");
    const std::string folder = dir.Child("folder.csv");
    EXPECT_EQ(SaveFailure(MusicList(), missing),
              "ファイル \"" + missing + "\" を作成できません。" + SystemErrorText(ENOENT));
    EXPECT_EQ(SaveFailure(MusicList(), folder),
              "ファイル \"" + folder + "\" を作成できません。" + SystemErrorText(EISDIR));
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"folder.csv"});
}

TEST(ListFileSaveFailure, ReadOnlyFolderKeepsItsFile) {
    TempDir dir;
    // The unprivileged user may reach the folder and write the file itself, but
    // may not create a file beside it.
    const auto folder = dir.path() / "read-only";
    std::filesystem::create_directory(folder);
    const std::string path = dir.Child("read-only/MusicList.csv");
    WriteBytes(path, kOldFile);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    ::chmod(path.c_str(), 0666);

    // Root ignores permission bits, so the save runs in a child as user 65534. Its message comes
    // back through a pipe.
    const std::string message = RunAsNobody([&] { return SaveFailure(MusicList(), path); });
    EXPECT_EQ(message, "ファイル \"" + path + "\" を作成できません。" + SystemErrorText(EACCES));
    EXPECT_EQ(ReadBytes(path), kOldFile);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"MusicList.csv"});
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
