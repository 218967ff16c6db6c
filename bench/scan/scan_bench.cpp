// The MP3 scan against two references on the same generated tree: a bare walk that
// lists the same files, and the read limit (open each file, read its 10-byte ID3v2
// header, the tag bytes it declares and the last 128 bytes). Also the peak memory
// of a 50,000-file scan, measured in a fresh process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "artist_pass.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "platform/unique_fd.h"
#include "scan/id3_artist.h"
#include "scan/scan_commands.h"
#include "tag_read_limit.h"
#include "tests/support/mp3_fixture.h"
#include "tests/support/silent_ui.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace musictidy {
namespace {

using testing::Id3Text;

// A library of `count` small tagged MP3 files: 10 per album folder, 10 albums per artist.
std::unique_ptr<testing::TempDir> MakeLibrary(int count) {
    auto root = std::make_unique<testing::TempDir>();
    for (int i = 0; i < count; ++i) {
        const int artist = i / 100;
        const std::string name = "Artist " + std::to_string(artist);
        const int version = i % 2 == 0 ? 4 : 3;
        const Id3Text encoding = version == 4 ? Id3Text::kUtf8 : Id3Text::kUtf16;
        std::vector<std::string> artists = {name};
        if (i % 7 == 0) {
            artists.push_back("Guest " + std::to_string(i % 13));
        }
        const std::string frames =
            testing::Id3v2TextFrame("TIT2", {"Song " + std::to_string(i)}, version, encoding) +
            testing::Id3v2TextFrame("TPE1", artists, version, encoding) +
            testing::Id3v2TextFrame("TALB", {"Album " + std::to_string(i / 10)}, version,
                                    encoding) +
            testing::Id3v2TextFrame("TRCK", {std::to_string(i % 10 + 1)}, version, encoding);
        std::string bytes = testing::Id3v2Tag(version, frames, 512) + testing::MpegFrames();
        if (i % 3 == 0) {
            bytes += testing::Id3v1Tag(name);
        }
        testing::WriteBytes(root->path() / name / ("Album " + std::to_string(i / 10)) /
                                ("Track " + std::to_string(i % 10 + 1) + ".mp3"),
                            bytes);
    }
    return root;
}

bool IsMp3(std::string_view name) {
    return name.size() >= 4 && EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mp3");
}

std::vector<std::string> BareWalk(const std::string& folder) {
    return ListFilesBelow(folder, IsMp3, [] {});
}

constexpr int kLibrarySize = 10000;
constexpr int kLargeLibrarySize = 50000;

const testing::TempDir& Library() {
    static const auto library = MakeLibrary(kLibrarySize);
    return *library;
}

double read_limit_seconds = 0;  // per pass, from BM_ReadLimit

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_BareWalk(benchmark::State& state) {
    const std::string root = Library().text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareWalk(root));
    }
    state.counters["files"] = kLibrarySize;
}

void BM_ReadLimit(benchmark::State& state) {
    const std::string root = Library().text();
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t bytes = 0;
        for (const auto& path : BareWalk(root)) {
            bytes += ReadTagBytes(path);
        }
        benchmark::DoNotOptimize(bytes);
        spent += std::chrono::steady_clock::now() - start;
    }
    read_limit_seconds = Seconds(spent) / static_cast<double>(state.iterations());
    state.counters["files"] = kLibrarySize;
}

void BM_Mp3ScanCommand(benchmark::State& state) {
    const std::string root = Library().text();
    testing::SilentUi ui;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        MusicList list;
        const auto start = std::chrono::steady_clock::now();
        Mp3ScanCommand(root, list, ui);
        spent += std::chrono::steady_clock::now() - start;
        if (list.RowCount() != kLibrarySize + 1 || list.Cell(5, 1).empty()) {
            state.SkipWithError("the scan missed files or artists");
        }
    }
    state.counters["files"] = kLibrarySize;
    if (read_limit_seconds > 0) {
        state.counters["x_read_limit"] =
            Seconds(spent) / static_cast<double>(state.iterations()) / read_limit_seconds;
    }
}

// Peak resident memory (ru_maxrss) of a fresh process that scans 50,000 files.
void BM_Mp3ScanPeakMemory50k(benchmark::State& state) {
    const auto library = MakeLibrary(kLargeLibrarySize);
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        std::string self = "/proc/self/exe";
        std::string flag = "--measure-scan-memory";
        std::string folder = library->text();
        char* argv[] = {self.data(), flag.data(), folder.data(), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe_ends[1]);
        std::string out;
        char buffer[256];
        for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
            out.append(buffer, static_cast<std::size_t>(got));
        }
        close(pipe_ends[0]);
        int status = 0;
        if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0 || out.empty()) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        state.counters["files"] = kLargeLibrarySize;
        state.counters["peak_MB"] = std::stod(out) / 1024.0;
    }
}

BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadLimit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Mp3ScanCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Mp3ScanPeakMemory50k)->Unit(benchmark::kMillisecond)->Iterations(1);

// The measuring process: scans the folder and prints its peak resident memory in kB.
int MeasureScanMemory(const std::string& folder) {
    MusicList list;
    testing::SilentUi ui;
    Mp3ScanCommand(folder, list, ui);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return list.RowCount() == kLargeLibrarySize + 1 ? 0 : 1;
}

}  // namespace
}  // namespace musictidy

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--measure-scan-memory") == 0) {
        return musictidy::MeasureScanMemory(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "--artist-pass") == 0) {
        return musictidy::RunArtistPass(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
