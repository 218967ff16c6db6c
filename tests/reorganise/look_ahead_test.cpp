#ifndef _WIN32
// POSIX only: '/' paths.
// The files a run will look at are looked up ahead on a thread of their own. What
// was found there may be out of date by the time the run gets to the row: a row
// before it may have moved a file to or from that path. The run must end as one
// that looks at each file in its turn.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_identity.h"
#include "reorganise/identity_look_ahead.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::ListedRow;
using testing::ListOf;
using testing::ScriptedUi;
using testing::TempDir;
using testing::TreeOf;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr int kPairs = 400;  // more rows than the look-ahead keeps ahead

std::string Numbered(const char* stem, int k) {
    return std::string(stem) + " " + std::to_string(k);
}

TEST(IdentityLookAhead, FindsWhatALookFindsForThePathOfEachStep) {
    TempDir dir;
    std::vector<std::string> paths;
    for (int k = 0; k < 1500; ++k) {
        const std::string path = dir.Child(Numbered("f", k) + ".mp3");
        switch (k % 4) {
            case 0:
                WriteBytes(path, std::to_string(k));
                break;
            case 1:
                fs::create_directory(path);
                break;
            default:
                break;  // 2: nothing there; 3: no file to look at
        }
        paths.push_back(k % 4 == 3 ? std::string() : path);
    }
    IdentityLookAhead ahead(paths);
    ahead.At(0);
    // The first steps are looked up without the caller doing anything.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ahead.Found(100, paths[100]) == nullptr && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(ahead.Found(100, paths[100]), nullptr);
    // A step the thread has not reached yet is looked up at once when the caller gets
    // there, however slow the thread is on this machine.
    int files = 0;
    for (std::size_t step = 0; step < paths.size(); ++step) {
        ahead.At(step);
        EXPECT_EQ(ahead.Found(step, "/elsewhere.mp3"), nullptr);
        if (paths[step].empty()) {
            EXPECT_EQ(ahead.Found(step, paths[step]), nullptr);
            continue;
        }
        const auto* identity = ahead.Found(step, paths[step]);
        while (identity == nullptr && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::yield();
            identity = ahead.Found(step, paths[step]);
        }
        ASSERT_NE(identity, nullptr) << paths[step];
        EXPECT_EQ(*identity, RegularFileIdentity(paths[step])) << paths[step];
        files += identity->has_value() ? 1 : 0;
    }
    EXPECT_EQ(files, 375);  // every fourth path, from 0
    EXPECT_EQ(ahead.Found(paths.size(), ""), nullptr);
}

TEST(IdentityLookAhead, StopsAtOnceWhenTheRunEndsEarly) {
    std::vector<std::string> paths(100000, "/nowhere/at/all.mp3");
    const auto start = std::chrono::steady_clock::now();
    { IdentityLookAhead ahead(paths); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(LookAheadInARun, ARenameFindsTheFileARowBeforeGaveItsName) {
    TempDir dir;
    std::vector<ListedRow> rows;
    for (int k = 0; k < kPairs; ++k) {
        WriteBytes(dir.path() / (Numbered("x", k) + ".mp3"), std::to_string(k));
        rows.push_back({dir.text(), Numbered("x", k) + ".mp3", Numbered("y", k), ""});
        rows.push_back({dir.text(), Numbered("y", k) + ".mp3", Numbered("z", k), ""});
    }
    MusicList list = ListOf(rows);
    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(counts.succeeded, 2 * kPairs);
    EXPECT_EQ(counts.missing, 0);
    std::vector<std::string> expected;
    for (int k = 0; k < kPairs; ++k) {
        expected.push_back(Numbered("z", k) + ".mp3=" + std::to_string(k));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(TreeOf(dir.path()), expected);
}

TEST(LookAheadInARun, ASortPassesOverAFileARowBeforeMovedAway) {
    TempDir dir;
    fs::create_directory(dir.path() / "src");
    std::vector<ListedRow> rows;
    for (int k = 0; k < kPairs; ++k) {
        WriteBytes(dir.path() / "src" / (Numbered("x", k) + ".mp3"), std::to_string(k));
        // Listed twice, as a list edited by hand may have it.
        rows.push_back({dir.Child("src"), Numbered("x", k) + ".mp3", "", "Artist"});
        rows.push_back({dir.Child("src"), Numbered("x", k) + ".mp3", "", "Artist"});
    }
    ScriptedUi ui;
    ui.folder_answers = {dir.Child("dest")};
    fs::create_directory(dir.path() / "dest");
    const SortCounts counts = SortByArtistCommand(ListOf(rows), ui, testing::TestPlaces());
    EXPECT_EQ(counts.moved, kPairs);
    EXPECT_EQ(counts.missing, kPairs);
    EXPECT_TRUE(fs::is_empty(dir.path() / "src"));
}

// Deletes, as another program might, every other listed file once the run is at
// its second row, after giving the look-ahead time to find them all.
class DeletingUi : public ScriptedUi {
public:
    explicit DeletingUi(std::vector<std::string> victims) : victims_(std::move(victims)) {}

    void SetProgressPosition(int position) override {
        ScriptedUi::SetProgressPosition(position);
        if (position == 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            for (const std::string& victim : victims_) {
                fs::remove(victim);
            }
        }
    }

private:
    std::vector<std::string> victims_;
};

TEST(LookAheadInARun, FilesDeletedAfterTheyWereLookedUpArePassedOver) {
    for (const bool sorting : {false, true}) {
        SCOPED_TRACE(sorting ? "sort" : "rename");
        TempDir dir;
        fs::create_directory(dir.path() / "src");
        std::vector<ListedRow> rows;
        std::vector<std::string> victims;
        for (int k = 0; k < kPairs; ++k) {
            const std::string name = Numbered("x", k) + ".mp3";
            WriteBytes(dir.path() / "src" / name, std::to_string(k));
            rows.push_back({dir.Child("src"), name, Numbered("y", k), "Artist"});
            if (k >= 2 && k % 2 == 0) {
                victims.push_back(dir.Child("src/" + name));
            }
        }
        MusicList list = ListOf(rows);
        DeletingUi ui(victims);
        const int deleted = static_cast<int>(victims.size());
        if (sorting) {
            ui.folder_answers = {dir.Child("dest")};
            fs::create_directory(dir.path() / "dest");
            const SortCounts counts = SortByArtistCommand(list, ui, testing::TestPlaces());
            EXPECT_EQ(counts.moved, kPairs - deleted);
            EXPECT_EQ(counts.missing, deleted);
        } else {
            const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
            EXPECT_EQ(counts.succeeded, kPairs - deleted);
            EXPECT_EQ(counts.missing, deleted);
            EXPECT_EQ(counts.failed, 0);
        }
    }
}

}  // namespace
}  // namespace musictidy

#endif
