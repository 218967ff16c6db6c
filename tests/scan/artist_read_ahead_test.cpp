#include "scan/artist_read_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "scan/scan_commands.h"
#include "scan/shell_property.h"
#include "support/mp3_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(std::to_string(i));
    }
    return paths;
}

// Reads that finish out of order still come out in the list's order, and the
// workers never run further ahead of the taker than the window allows.
TEST(ArtistReadAhead, HandsOutInOrderWithinTheWindow) {
    const auto paths = Numbered(500);
    constexpr std::size_t kWindow = 8;
    std::atomic<std::size_t> taken{0};
    std::atomic<bool> ran_too_far{false};
    std::atomic<int> readers_made{0};
    ArtistReadAhead artists(
        paths,
        [&] {
            ++readers_made;
            return [&](const std::string& path) {
                const auto index = static_cast<std::size_t>(std::stoi(path));
                // `taken` is counted after Take returns, when the slot is free already.
                if (index > taken.load() + kWindow) {
                    ran_too_far = true;
                }
                if (index % 7 == 0) {  // some reads are slow, as a cold disk makes them
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                return TagTexts{"artist " + path, {}};
            };
        },
        4, kWindow, 4);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ASSERT_EQ(artists.Take(i).artist, "artist " + paths[i]);
        taken = i + 1;
    }
    EXPECT_FALSE(ran_too_far);
    EXPECT_EQ(readers_made, 4);  // one reader each, so a reader may keep state unlocked
}

// Reads that wait for the disk, as on a first scan, bring more workers, up to the most
// asked for: that many reads in flight keep a cold disk busy.
TEST(ArtistReadAhead, ReadsThatWaitForTheDiskBringMoreWorkers) {
    const auto paths = Numbered(120);
    std::atomic<int> readers_made{0};
    ArtistReadAhead artists(
        paths,
        [&] {
            ++readers_made;
            return [](const std::string& path) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return TagTexts{path, {}};
            };
        },
        6, 64, 1);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ASSERT_EQ(artists.Take(i).artist, paths[i]);
    }
    EXPECT_EQ(readers_made, 6);
}

// A read that fails fails in its own turn: every earlier artist comes first.
TEST(ArtistReadAhead, AFailedReadThrowsInItsOwnTurn) {
    const auto paths = Numbered(40);
    ArtistReadAhead artists(paths, [] {
        return [](const std::string& path) {
            if (path == "17") {
                throw std::runtime_error("cannot read 17");
            }
            return TagTexts{path, {}};
        };
    });
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_EQ(artists.Take(i).artist, paths[i]);
    }
    EXPECT_THROW(artists.Take(17), std::runtime_error);
    EXPECT_EQ(artists.Take(18).artist, "18");
}

// Left mid-way (the command failed), it stops and joins without hanging.
TEST(ArtistReadAhead, StopsWhenLeftMidWay) {
    const auto paths = Numbered(10000);
    std::atomic<int> reads{0};
    {
        ArtistReadAhead artists(paths, [&] {
            return [&](const std::string& path) {
                ++reads;
                return TagTexts{path, {}};
            };
        });
        EXPECT_EQ(artists.Take(0).artist, "0");
        EXPECT_THROW(artists.Take(5), std::logic_error);  // out of turn
    }
    EXPECT_LT(reads.load(), 200);
}

// The whole scan with reads in flight gives the rows, in walk order, with the
// artists that one read at a time gives, on a tree of a few thousand files of
// every tag kind.
TEST(Mp3ScanCommand, ReadsAheadYetMatchesAOneAtATimeScan) {
    testing::TempDir root;
    for (int i = 0; i < 2000; ++i) {
        const std::string artist = "歌手 " + std::to_string(i % 97);
        std::string bytes;
        switch (i % 4) {
            case 0:
                bytes = testing::Mp3WithId3v2Artists({artist}, 4);
                break;
            case 1:
                bytes = testing::Mp3WithId3v2Artists({artist, "Guest"}, 3);
                break;
            case 2:
                bytes = testing::Mp3WithId3v1Artist("Artist " + std::to_string(i));
                break;
            default:
                bytes = i % 8 == 3 ? testing::Mp3WithoutTags() : std::string("not an mp3");
                break;
        }
        testing::WriteBytes(root.path() / ("folder " + std::to_string(i % 13)) /
                                ("sub " + std::to_string(i % 5)) /
                                ("track " + std::to_string(i) + ".mp3"),
                            bytes);
    }
    const std::vector<std::string> files = ListFilesBelow(
        root.text(),
        [](std::string_view name) {
            return name.size() > 4 && EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mp3");
        },
        [] {});
    ASSERT_EQ(files.size(), 2000u);

    testing::ScriptedUi ui;
    MusicList list;
    Mp3ScanCommand(root.text(), list, ui);
    ASSERT_EQ(list.RowCount(), 2001);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        ASSERT_EQ(list.Cell(0, row), FolderOf(files[i])) << row;
        ASSERT_EQ(list.Cell(1, row), NamePartOf(files[i])) << row;
        ASSERT_EQ(list.Cell(5, row), GetShellProperty(files[i], "System.Music.Artist")) << row;
    }
    EXPECT_EQ(ui.progress_position, 2000);
    EXPECT_EQ(ui.messages.back(), "検索件数：2000");
}

}  // namespace
}  // namespace musictidy
