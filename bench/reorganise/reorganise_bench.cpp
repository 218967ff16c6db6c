// Rename and Sort by artist over 10,000 listed files, each beside a bare loop of
// renameat2 calls that moves the same files the same way in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "support/test_places.h"
#include "tests/support/silent_ui.h"
#include "tests/support/temp_dir.h"

namespace musictidy {
namespace {

constexpr int kFileCount = 10000;
constexpr int kArtistCount = 500;

std::string FileName(int i) {
    return "track " + std::to_string(i) + ".mp3";
}
std::string EnglishName(int i) {
    return "Song " + std::to_string(i);
}
std::string Artist(int i) {
    return "Artist " + std::to_string(i % kArtistCount);
}

// A fresh folder "src" holding the listed files, and the list naming them.
struct Library {
    std::unique_ptr<testing::TempDir> dir = std::make_unique<testing::TempDir>();
    std::string source = dir->Child("src");
    std::string destination = dir->Child("dest");
    MusicList list;

    Library() {
        mkdir(source.c_str(), 0755);
        mkdir(destination.c_str(), 0755);
        list.SetRowCount(kFileCount + 1);
        for (int i = 0; i < kFileCount; ++i) {
            const std::string path = source + "/" + FileName(i);
            close(open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            list.SetCell(0, i + 1, source);
            list.SetCell(1, i + 1, FileName(i));
            list.SetCell(3, i + 1, EnglishName(i));
            list.SetCell(4, i + 1, Artist(i));
        }
    }
};

void MoveOrFail(benchmark::State& state, const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        state.SkipWithError("renameat2 failed");
    }
}

template <typename Work>
void RunOnFreshLibraries(benchmark::State& state, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        auto library = std::make_unique<Library>();
        state.ResumeTiming();
        work(state, *library);
        state.PauseTiming();
        library.reset();
        state.ResumeTiming();
    }
    state.counters["files_per_s"] = benchmark::Counter(
        static_cast<double>(kFileCount) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void RenameWithCommand(benchmark::State&, Library& library) {
    testing::SilentUi ui(library.destination);
    RenameCommand(library.list, ui, testing::TestPlaces());
}

void RenameWithBareLoop(benchmark::State& state, Library& library) {
    for (int i = 0; i < kFileCount; ++i) {
        MoveOrFail(state, library.source + "/" + FileName(i),
                   library.source + "/" + EnglishName(i) + ".mp3");
    }
}

void SortWithCommand(benchmark::State&, Library& library) {
    testing::SilentUi ui(library.destination);
    SortByArtistCommand(library.list, ui, testing::TestPlaces());
}

void SortWithBareLoop(benchmark::State& state, Library& library) {
    std::vector<bool> made(kArtistCount, false);
    for (int i = 0; i < kFileCount; ++i) {
        const std::string folder = library.destination + "/" + Artist(i);
        if (!made[static_cast<std::size_t>(i % kArtistCount)]) {
            mkdir(folder.c_str(), 0777);
            made[static_cast<std::size_t>(i % kArtistCount)] = true;
        }
        MoveOrFail(state, library.source + "/" + FileName(i), folder + "/" + FileName(i));
    }
}

void BM_RenameCommand(benchmark::State& state) {
    RunOnFreshLibraries(state, RenameWithCommand);
}

void BM_RenameBareRenameat2(benchmark::State& state) {
    RunOnFreshLibraries(state, RenameWithBareLoop);
}

void BM_SortCommand(benchmark::State& state) {
    RunOnFreshLibraries(state, SortWithCommand);
}

void BM_SortBareRenameat2(benchmark::State& state) {
    RunOnFreshLibraries(state, SortWithBareLoop);
}

// The bare loop with the one look at each listed file that every command makes
// (is it a regular file?): the least a command can cost.
void BM_SortBareStatAndRenameat2(benchmark::State& state) {
    RunOnFreshLibraries(state, [](benchmark::State& s, Library& library) {
        std::vector<bool> made(kArtistCount, false);
        for (int i = 0; i < kFileCount; ++i) {
            const std::string source = library.source + "/" + FileName(i);
            struct stat info {};
            if (stat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                s.SkipWithError("stat failed");
            }
            const std::string folder = library.destination + "/" + Artist(i);
            if (!made[static_cast<std::size_t>(i % kArtistCount)]) {
                mkdir(folder.c_str(), 0777);
                made[static_cast<std::size_t>(i % kArtistCount)] = true;
            }
            MoveOrFail(s, source, folder + "/" + FileName(i));
        }
    });
}

// The ratio itself, robust to a shared machine's speed changing between one
// benchmark and the next: the command and its bare loop take turns on fresh
// libraries (which goes first alternating too), and the median of the pairs'
// ratios is reported beside the median times.
template <typename Command, typename Bare>
void RunInTurns(benchmark::State& state, Command command, Bare bare) {
    std::vector<double> command_ms;
    std::vector<double> bare_ms;
    std::vector<double> ratios;
    const auto timed = [&state](auto work) {
        auto library = std::make_unique<Library>();
        const auto start = std::chrono::steady_clock::now();
        work(state, *library);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        return took.count();
    };
    for (auto _ : state) {
        double command_took = 0;
        double bare_took = 0;
        if (ratios.size() % 2 == 0) {
            bare_took = timed(bare);
            command_took = timed(command);
        } else {
            command_took = timed(command);
            bare_took = timed(bare);
        }
        state.SetIterationTime((command_took + bare_took) / 1000);
        command_ms.push_back(command_took);
        bare_ms.push_back(bare_took);
        ratios.push_back(command_took / bare_took);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["command_ms"] = median(command_ms);
    state.counters["bare_ms"] = median(bare_ms);
    state.counters["command_over_bare"] = median(ratios);
}

void BM_RenameInTurnsWithBare(benchmark::State& state) {
    RunInTurns(state, RenameWithCommand, RenameWithBareLoop);
}

void BM_SortInTurnsWithBare(benchmark::State& state) {
    RunInTurns(state, SortWithCommand, SortWithBareLoop);
}

// Each command runs right after its reference, so both see the same disk state; a
// shared machine's speed drifts, so each is run five times and the median counts.
#define MUSICTIDY_MOVE_BENCHMARK(name)  \
    BENCHMARK(name)                     \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()                 \
        ->Iterations(3)                 \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)
MUSICTIDY_MOVE_BENCHMARK(BM_RenameBareRenameat2);
MUSICTIDY_MOVE_BENCHMARK(BM_RenameCommand);
MUSICTIDY_MOVE_BENCHMARK(BM_SortBareRenameat2);
MUSICTIDY_MOVE_BENCHMARK(BM_SortBareStatAndRenameat2);
MUSICTIDY_MOVE_BENCHMARK(BM_SortCommand);
BENCHMARK(BM_RenameInTurnsWithBare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(BM_SortInTurnsWithBare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace
}  // namespace musictidy

BENCHMARK_MAIN();
