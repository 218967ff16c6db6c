// Paths at the system's limits: names of NAME_MAX bytes, paths just under
// PATH_MAX, and a tree deeper than PATH_MAX that only relative opens can reach.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "model/music_list.h"
#include "platform/system_error_text.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "scan/scan_commands.h"
#include "support/gcc_bug_105329.h"
#include "support/mp3_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

const std::string kLongestSong = std::string(NAME_MAX - 4, 's') + ".mp3";

MusicList Scanned(const std::string& folder) {
    MusicList list;
    ScriptedUi ui;
    Mp3ScanCommand(folder, list, ui);
    return list;
}

TEST(PathLimits, LongestNamesInAPathJustUnderTheLimit) {
    TempDir dir;
    fs::path folder = dir.path() / "music";
    while (folder.native().size() + 1 + NAME_MAX < PATH_MAX - 250) {
        folder /= std::string(200, 'd');
    }
    const std::string song = testing::Mp3WithId3v1Artist("Artist");
    WriteBytes(folder / kLongestSong, song);
    MUSICTIDY_BEGIN_GCC_BUG_105329
    WriteBytes(folder / ("b" + kLongestSong.substr(1)), song);
    MUSICTIDY_END_GCC_BUG_105329
    ASSERT_GT((folder / kLongestSong).native().size(), static_cast<std::size_t>(PATH_MAX - 512));

    MusicList list = Scanned(dir.Child("music"));
    ASSERT_EQ(list.RowCount(), 3);
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(list.Cell(0, row), Utf8FromPath(folder));
        EXPECT_EQ(list.Cell(5, row), "Artist");
    }
    // One new name of the longest length, one a byte too long.
    const int too_long_row = list.Cell(1, 1) == kLongestSong ? 1 : 2;
    list.SetCell(3, 3 - too_long_row, std::string(NAME_MAX - 4, 'n'));
    list.SetCell(3, too_long_row, std::string(NAME_MAX - 3, 'n'));
    list.SetCell(4, 1, "Artist");
    list.SetCell(4, 2, "Artist");
    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(counts.succeeded, 1);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_THAT(ui.messages.back(),
                ::testing::EndsWith("最後のエラー: " + SystemErrorText(ENAMETOOLONG) + "\r\n[" +
                                    Utf8FromPath(folder / list.Cell(1, too_long_row)) + "]"));
    EXPECT_TRUE(fs::exists(folder / (std::string(NAME_MAX - 4, 'n') + ".mp3")));

    ui.folder_answers.push_back(dir.Child("sorted"));
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    EXPECT_TRUE(
        fs::exists(dir.path() / "sorted/Artist" / (std::string(NAME_MAX - 4, 'n') + ".mp3")));
    EXPECT_TRUE(fs::exists(dir.path() / "sorted/Artist" / list.Cell(1, too_long_row)));
    EXPECT_TRUE(fs::is_empty(folder));
}

// Folders nested by relative opens until the whole path passes PATH_MAX, a song at
// the bottom; removed the same way, as whole-path calls cannot reach it.
class TreeDeeperThanTheLimit {
public:
    explicit TreeDeeperThanTheLimit(const fs::path& top) : top_(top) {
        int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::size_t length = top.native().size();
        const std::string name(200, 'd');
        while (length < PATH_MAX + 500) {
            ::mkdirat(fd, name.c_str(), 0755);
            const int below = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = below;
            ++depth_;
            length += 1 + name.size();
        }
        const std::string song = testing::Mp3WithId3v1Artist("Deep");
        const int file = ::openat(fd, "deep.mp3", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        written_ = file >= 0 &&
                   ::write(file, song.data(), song.size()) == static_cast<ssize_t>(song.size());
        ::close(file);
        ::close(fd);
    }
    TreeDeeperThanTheLimit(const TreeDeeperThanTheLimit&) = delete;
    TreeDeeperThanTheLimit& operator=(const TreeDeeperThanTheLimit&) = delete;
    ~TreeDeeperThanTheLimit() {
        std::vector<int> fds = {::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        const std::string name(200, 'd');
        for (int level = 0; level < depth_; ++level) {
            fds.push_back(::openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        ::unlinkat(fds.back(), "deep.mp3", 0);
        for (int level = depth_; level > 0; --level) {
            ::close(fds[static_cast<std::size_t>(level)]);
            ::unlinkat(fds[static_cast<std::size_t>(level) - 1], name.c_str(), AT_REMOVEDIR);
        }
        ::close(fds[0]);
    }

    bool Written() const { return written_; }

private:
    fs::path top_;
    int depth_ = 0;
    bool written_ = false;
};

TEST(PathLimits, SongBelowTheLimitIsListedButPassedOver) {
    TempDir dir;
    WriteBytes(dir.path() / "music/near.mp3", testing::Mp3WithId3v1Artist("Near"));
    const TreeDeeperThanTheLimit deep(dir.path() / "music");
    ASSERT_TRUE(deep.Written());

    MusicList list = Scanned(dir.Child("music"));
    ASSERT_EQ(list.RowCount(), 3);
    const int deep_row = list.Cell(1, 1) == "deep.mp3" ? 1 : 2;
    EXPECT_GT(list.Cell(0, deep_row).size(), static_cast<std::size_t>(PATH_MAX));
    EXPECT_EQ(list.Cell(5, deep_row), "");  // no path the reader can open
    list.SetCell(3, 1, "Renamed 1");
    list.SetCell(3, 2, "Renamed 2");

    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(counts.succeeded, 1);
    EXPECT_EQ(counts.skipped, 1);
    ui.folder_answers.push_back(dir.Child("sorted"));
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    EXPECT_TRUE(fs::exists(dir.path() / "sorted/Unknown Artist" /
                           ("Renamed " + std::to_string(3 - deep_row) + ".mp3")));
}

}  // namespace
}  // namespace musictidy
