// The first scan of a library, with the page cache dropped before each pass: our
// scan beside a bare loop that makes the same reads one at a time and a bare loop
// that keeps as many reads in flight as the scan does. Then the warm scan as a
// user runs it, the whole `musictidy-cli scan` process (start-up and list save
// included), beside the sequential read limit over the same files.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "platform/unique_fd.h"
#include "scan/artist_read_ahead.h"
#include "scan/id3_artist.h"
#include "scan/scan_commands.h"
#include "tag_read_limit.h"
#include "tests/support/mp3_fixture.h"
#include "tests/support/silent_ui.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace musictidy {
namespace {

constexpr int kColdLibrarySize = 5000;

// Files of a realistic size (about 40 KB of audio after the tag), so that they
// lie apart on the disk as a real library's do.
std::unique_ptr<testing::TempDir> MakeColdLibrary() {
    auto root = std::make_unique<testing::TempDir>();
    const std::string audio = testing::MpegFrames(100);
    for (int i = 0; i < kColdLibrarySize; ++i) {
        const int version = i % 2 == 0 ? 4 : 3;
        const auto encoding = version == 4 ? testing::Id3Text::kUtf8 : testing::Id3Text::kUtf16;
        const std::string artist = "Artist " + std::to_string(i / 100);
        const std::string frames =
            testing::Id3v2TextFrame("TIT2", {"Song " + std::to_string(i)}, version, encoding) +
            testing::Id3v2TextFrame("TPE1", {artist}, version, encoding) +
            testing::Id3v2TextFrame("TALB", {"Album " + std::to_string(i / 10)}, version, encoding);
        testing::WriteBytes(
            root->path() / artist / ("Album " + std::to_string(i / 10)) /
                ("Track " + std::to_string(i % 10 + 1) + ".mp3"),
            testing::Id3v2Tag(version, frames, 1024) + audio + testing::Id3v1Tag(artist));
    }
    return root;
}

const testing::TempDir& ColdLibrary() {
    static const auto library = MakeColdLibrary();
    return *library;
}

bool IsMp3(std::string_view name) {
    return name.size() >= 4 && EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mp3");
}

std::vector<std::string> Walk(const std::string& folder) {
    return ListFilesBelow(folder, IsMp3, [] {});
}

// Drops the files from the page cache: every cached page when root, else each
// file's own pages.
void Evict(const std::vector<std::string>& files) {
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    if (drop && (drop << "3").flush()) {
        return;
    }
    for (const auto& path : files) {
        const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.Valid()) {
            posix_fadvise(file.Get(), 0, 0, POSIX_FADV_DONTNEED);
        }
    }
}

std::size_t SequentialReads(const std::vector<std::string>& files) {
    std::size_t bytes = 0;
    for (const auto& path : files) {
        bytes += ReadTagBytes(path);
    }
    return bytes;
}

// The same reads, as many in flight as the scan keeps.
std::size_t ParallelReads(const std::vector<std::string>& files) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> bytes{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < ArtistReadAhead::kDefaultWorkers; ++i) {
        workers.emplace_back([&] {
            for (std::size_t index; (index = next++) < files.size();) {
                bytes += ReadTagBytes(files[index]);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    return bytes;
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double cold_sequential_seconds = 0;
double cold_parallel_seconds = 0;
double warm_read_limit_seconds = 0;

// Runs `pass` once per iteration on a cold cache; returns seconds per pass.
template <typename Pass>
double ColdPasses(benchmark::State& state, const Pass& pass) {
    const std::string root = ColdLibrary().text();
    const auto files = Walk(root);
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        Evict(files);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        pass(root);
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["files"] = kColdLibrarySize;
    return Seconds(spent) / static_cast<double>(state.iterations());
}

void BM_ColdSequentialReads(benchmark::State& state) {
    cold_sequential_seconds = ColdPasses(state, [](const std::string& root) {
        benchmark::DoNotOptimize(SequentialReads(Walk(root)));
    });
}

void BM_ColdParallelReads(benchmark::State& state) {
    cold_parallel_seconds = ColdPasses(state, [](const std::string& root) {
        benchmark::DoNotOptimize(ParallelReads(Walk(root)));
    });
}

void BM_ColdScan(benchmark::State& state) {
    testing::SilentUi ui;
    const double seconds = ColdPasses(state, [&](const std::string& root) {
        MusicList list;
        Mp3ScanCommand(root, list, ui);
        if (list.RowCount() != kColdLibrarySize + 1 || list.Cell(5, 1).empty()) {
            state.SkipWithError("the scan missed files or artists");
        }
    });
    if (cold_parallel_seconds > 0) {
        state.counters["x_parallel_loop"] = seconds / cold_parallel_seconds;
    }
    if (cold_sequential_seconds > 0) {
        state.counters["x_sequential_loop"] = seconds / cold_sequential_seconds;
    }
}

void BM_WarmReadLimit(benchmark::State& state) {
    const std::string root = ColdLibrary().text();
    SequentialReads(Walk(root));
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SequentialReads(Walk(root)));
        spent += std::chrono::steady_clock::now() - start;
    }
    warm_read_limit_seconds = Seconds(spent) / static_cast<double>(state.iterations());
    state.counters["files"] = kColdLibrarySize;
}

// `musictidy-cli scan ROOT -o LIST` as a user runs it, beside this program.
void BM_WarmCliScanProcess(benchmark::State& state) {
    const std::string root = ColdLibrary().text();
    const std::string cli =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "musictidy-cli").string();
    if (access(cli.c_str(), X_OK) != 0) {
        state.SkipWithError("musictidy-cli is not built beside this benchmark");
        return;
    }
    const testing::TempDir out;
    const std::string list = (out.path() / "list.csv").string();
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        std::filesystem::remove(list);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string command = "scan";
        std::string flag = "-o";
        std::string program = cli;
        std::string folder = root;
        std::string target = list;
        char* argv[] = {program.data(), command.data(), folder.data(),
                        flag.data(),    target.data(),  nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, cli.c_str(), &actions, nullptr, argv, environ);
        int status = 0;
        const bool ok = spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
        spent += std::chrono::steady_clock::now() - start;
        posix_spawn_file_actions_destroy(&actions);
        if (!ok || !std::filesystem::exists(list)) {
            state.SkipWithError("musictidy-cli scan failed");
            return;
        }
    }
    state.counters["files"] = kColdLibrarySize;
    if (warm_read_limit_seconds > 0) {
        state.counters["x_read_limit"] =
            Seconds(spent) / static_cast<double>(state.iterations()) / warm_read_limit_seconds;
    }
}

BENCHMARK(BM_ColdSequentialReads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColdParallelReads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColdScan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WarmReadLimit)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_WarmCliScanProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace musictidy
