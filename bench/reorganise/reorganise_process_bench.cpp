// Rename and Sort of 10,000 files as the user runs them: `musictidy-cli rename` and
// `sort`, whole processes (start, reading the list, the plan, the moves, the journal,
// writing the list and names.tsv back), taken in turns with the bare loop of the same
// moves (renameat2 without replacing, and for the Sort the artist folders made
// first). Each turn gives a ratio; the median of the ratios is reported.
#ifndef _WIN32
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/gcc_bug_105329.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

MUSICTIDY_BEGIN_GCC_BUG_105329

namespace fs = std::filesystem;

constexpr int kFiles = 10000;
constexpr int kArtists = 500;

std::string Number(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", i);
    return text;
}

// The songs, fresh, and the list naming them with English names and artists.
void MakeSongs(const fs::path& music, const std::string& list) {
    fs::remove_all(music);
    fs::create_directories(music);
    std::string csv =
        "\xEF\xBB\xBF\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\","
        "\"アーティスト\"\r\n";
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "曲 " + Number(i);
        std::ofstream(music / (name + ".mp3"), std::ios::binary) << "ID3 song " << i;
        const std::string artist = "Artist " + std::to_string(i % kArtists);
        csv += "\"" + music.string() + "\",\"" + name + ".mp3\",\"" + name + "\",\"Song " +
               Number(i) + "\",\"" + artist + "\",\"" + artist + "\"\r\n";
    }
    std::ofstream(list, std::ios::binary) << csv;
}

// The program's seconds; -1 when it failed. Its journal and names.tsv go to `home`.
double RunCli(const std::vector<std::string>& args, const fs::path& home) {
    const ProcessRun run = RunCliProcess(args, {{"XDG_STATE_HOME", (home / "state").string()},
                                                {"XDG_DATA_HOME", (home / "data").string()}});
    return run.exit_code == 0 ? run.seconds : -1;
}

// The same moves in a bare loop: artist folders (for a sort), then each file.
double BareLoop(const fs::path& music, const fs::path* destination) {
    const auto start = std::chrono::steady_clock::now();
    const int from = open(music.c_str(), O_RDONLY | O_DIRECTORY);
    int to = from;
    if (destination != nullptr) {
        to = open(destination->c_str(), O_RDONLY | O_DIRECTORY);
        for (int a = 0; a < kArtists; ++a) {
            mkdirat(to, ("Artist " + std::to_string(a)).c_str(), 0777);
        }
    }
    for (int i = 0; i < kFiles; ++i) {
        const std::string target =
            destination != nullptr
                ? "Artist " + std::to_string(i % kArtists) + "/Song " + Number(i) + ".mp3"
                : "Song " + Number(i) + ".mp3";
        renameat2(from, ("曲 " + Number(i) + ".mp3").c_str(), to, target.c_str(), RENAME_NOREPLACE);
    }
    if (to != from) {
        close(to);
    }
    close(from);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Turns(benchmark::State& state, bool sort) {
    const testing::TempDir dir;
    const fs::path music = dir.path() / "music";
    const fs::path destination = dir.path() / "sorted";
    const std::string list = dir.Child("list.csv");
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        MakeSongs(music, list);
        fs::remove_all(destination);
        fs::create_directories(destination);
        sync();
        state.ResumeTiming();
        const double program = sort ? RunCli({"sort", list, destination.string()}, dir.path())
                                    : RunCli({"rename", list}, dir.path());
        state.PauseTiming();
        MakeSongs(music, list);
        fs::remove_all(destination);
        fs::create_directories(destination);
        sync();
        const double bare = BareLoop(music, sort ? &destination : nullptr);
        state.ResumeTiming();
        if (program < 0) {
            state.SkipWithError("musictidy-cli failed");
            return;
        }
        state.SetIterationTime(program);
        ratios.push_back(program / bare);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["files"] = kFiles;
    state.counters["x_bare_loop"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

void BM_CliRenameTenThousandFiles(benchmark::State& state) {
    Turns(state, false);
}
BENCHMARK(BM_CliRenameTenThousandFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

void BM_CliSortTenThousandFilesIntoFiveHundredFolders(benchmark::State& state) {
    Turns(state, true);
}
BENCHMARK(BM_CliSortTenThousandFilesIntoFiveHundredFolders)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

MUSICTIDY_END_GCC_BUG_105329

}  // namespace
}  // namespace musictidy
#endif
