// The artist reader on a library with cover art, whole process included: each
// pass is a fresh process that walks the library and reads every file's artist,
// timed from its start to its end. Beside the scan run two references on the
// same files: the bare header loop (MP3: the tag header, then frame headers one
// after another, seeking past every frame but the artist's, then the artist
// frame; M4A: box headers down moov/udta/meta/ilst to the artist item, seeking past
// everything else, then its value) and stock TagLib (FileRef, the whole tag, no
// audio properties). Each is timed with cold caches (drop_caches when run as root,
// else every file of the library evicted with posix_fadvise) and warm, for a
// library of MP3 files and one of M4A files.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "artist_pass.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "platform/unique_fd.h"
#include "scan/scan_commands.h"
#include "tests/scan/tag_layouts.h"
#include "tests/support/m4a_fixture.h"
#include "tests/support/silent_ui.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace musictidy {
namespace {

// 400 files of 100 KB to 1 MB (about 220 MB in all): ID3v2.3 and 2.4 in turn;
// every fifth picture before the artist frame, the rest after it; every fourth
// ID3v2.3 tag unsynchronised as a whole.
constexpr int kCoverArtFiles = 400;

std::string CoverArtFile(int index) {
    const int version = index % 2 == 0 ? 4 : 3;
    const bool picture_first = index % 5 == 0;
    const bool unsynchronised = version == 3 && index % 8 == 1;
    const std::size_t picture_size = (100 + static_cast<std::size_t>(index) * 7919 % 901) * 1024;
    const testing::Id3Text encoding =
        version == 4 ? testing::Id3Text::kUtf8 : testing::Id3Text::kUtf16;
    const std::string picture =
        testing::PictureFrame(version, picture_size, static_cast<std::uint32_t>(index));
    std::string frames =
        testing::Id3v2TextFrame("TIT2", {"Song " + std::to_string(index)}, version, encoding);
    if (picture_first) {
        frames += picture;
    }
    frames += testing::Id3v2TextFrame("TPE1", {"Artist " + std::to_string(index / 40)}, version,
                                      encoding) +
              testing::Id3v2TextFrame("TALB", {"Album " + std::to_string(index / 10)}, version,
                                      encoding) +
              testing::Id3v2TextFrame("TRCK", {std::to_string(index % 10 + 1)}, version, encoding);
    if (!picture_first) {
        frames += picture;
    }
    if (unsynchronised) {
        frames = testing::Unsynchronised(frames);
    }
    return testing::Id3v2Tag(version, frames, 2048, unsynchronised ? 0x80 : 0) +
           testing::MpegFrames(8);
}

// The same for M4A files as iTunes writes them: covers of 100 KB to 1 MB before
// the artist, every third file's moov after its audio, every seventh with 64-bit
// sizes.
std::string M4aCoverArtFile(int index) {
    return testing::M4aFile(
        {.artists = {"Artist " + std::to_string(index / 40)},
         .cover_bytes = (100 + static_cast<std::size_t>(index) * 7919 % 901) * 1024,
         .moov_after_audio = index % 3 == 0,
         .large_sizes = index % 7 == 0,
         .audio_bytes = 32 * 1024});
}

const testing::TempDir& CoverArtLibrary(bool m4a) {
    static const auto make = [](bool of_m4a) {
        auto root = std::make_unique<testing::TempDir>();
        for (int i = 0; i < kCoverArtFiles; ++i) {
            testing::WriteBytes(
                root->path() / ("Album " + std::to_string(i / 10)) /
                    ("Track " + std::to_string(i % 10 + 1) + (of_m4a ? ".m4a" : ".mp3")),
                of_m4a ? M4aCoverArtFile(i) : CoverArtFile(i));
        }
        return root;
    };
    static std::unique_ptr<testing::TempDir> libraries[2];
    if (!libraries[m4a]) {
        libraries[m4a] = make(m4a);
    }
    return *libraries[m4a];
}

bool IsMusic(std::string_view name) {
    return name.size() >= 4 && (EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mp3") ||
                                EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".m4a"));
}

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

std::uint32_t SyncSafe(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 21) | (std::uint32_t{bytes[1]} << 14) |
           (std::uint32_t{bytes[2]} << 7) | bytes[3];
}

// The bare loop: true when it reached an artist frame.
bool FrameHeaderLoop(const std::string& path) {
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    unsigned char header[10];
    if (!file.Valid() || pread(file.Get(), header, 10, 0) != 10 || header[0] != 'I') {
        return false;
    }
    const int version = header[3];
    const std::uint64_t end = 10 + std::uint64_t{SyncSafe(header + 6)};
    for (std::uint64_t position = 10; position + 10 <= end;) {
        if (pread(file.Get(), header, 10, static_cast<off_t>(position)) != 10 || header[0] == 0) {
            return false;
        }
        const std::uint32_t size = version == 4 ? SyncSafe(header + 4) : BigEndian(header + 4);
        if (std::string_view(reinterpret_cast<char*>(header), 4) == "TPE1") {
            std::vector<char> body(std::min<std::uint32_t>(size, 4096));
            return pread(file.Get(), body.data(), body.size(), static_cast<off_t>(position + 10)) >
                   0;
        }
        position += 10 + std::uint64_t{size};
    }
    return false;
}

std::uint64_t BigEndian64(const unsigned char* bytes) {
    return (std::uint64_t{BigEndian(bytes)} << 32) | BigEndian(bytes + 4);
}

// The bare box loop: true when it read an artist value. Box by box from `begin`
// to `end`, to the first of type `type`: its content's start and end.
bool FindBox(int fd, std::uint64_t begin, std::uint64_t end, std::string_view type,
             std::uint64_t& content, std::uint64_t& box_end) {
    unsigned char header[16];
    for (std::uint64_t position = begin; position + 8 <= end;) {
        if (pread(fd, header, 16, static_cast<off_t>(position)) < 8) {
            return false;
        }
        std::uint64_t size = BigEndian(header);
        std::uint64_t header_size = 8;
        if (size == 1) {
            size = BigEndian64(header + 8);
            header_size = 16;
        }
        if (size < header_size || position + size > end) {
            return false;
        }
        if (std::string_view(reinterpret_cast<char*>(header + 4), 4) == type) {
            content = position + header_size;
            box_end = position + size;
            return true;
        }
        position += size;
    }
    return false;
}

bool BoxHeaderLoop(const std::string& path) {
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.Valid() || fstat(file.Get(), &info) != 0) {
        return false;
    }
    std::uint64_t content = 0;
    std::uint64_t end = static_cast<std::uint64_t>(info.st_size);
    for (const std::string_view type : {"moov", "udta", "meta"}) {
        if (!FindBox(file.Get(), content, end, type, content, end)) {
            return false;
        }
    }
    content += 4;  // meta's version and flags
    if (!FindBox(file.Get(), content, end, "ilst", content, end) ||
        !FindBox(file.Get(), content, end,
                 "\xA9"
                 "ART",
                 content, end) ||
        !FindBox(file.Get(), content, end, "data", content, end)) {
        return false;
    }
    char value[4096];
    return pread(file.Get(), value, std::min<std::uint64_t>(end - content, sizeof value),
                 static_cast<off_t>(content)) > 8;
}

// Evicts the library from the page cache: everything (and the folders) as root,
// else each file.
void MakeCold(const std::string& folder) {
    sync();
    if (geteuid() == 0) {
        std::ofstream drop("/proc/sys/vm/drop_caches");
        drop << "3" << std::flush;
        if (drop) {
            return;
        }
    }
    for (const auto& path : ListFilesBelow(folder, IsMusic, [] {})) {
        const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.Valid()) {
            posix_fadvise(file.Get(), 0, 0, POSIX_FADV_DONTNEED);
        }
    }
}

struct Pass {
    bool ok = false;
    double seconds = 0;
    long minor_faults = 0;
    long blocks_read = 0;
};

Pass RunPassProcess(const std::string& mode, const std::string& folder) {
    std::string self = "/proc/self/exe";
    std::string flag = "--artist-pass";
    std::string mode_text = mode;
    std::string folder_text = folder;
    char* argv[] = {self.data(), flag.data(), mode_text.data(), folder_text.data(), nullptr};
    Pass pass;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return pass;
    }
    int status = 0;
    struct rusage usage {};
    const bool waited = wait4(child, &status, 0, &usage) == child;
    pass.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pass.ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    pass.minor_faults = usage.ru_minflt;
    pass.blocks_read = usage.ru_inblock;
    return pass;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration runs the three passes one after the other (each from cold
// caches, or warm), so that they meet the same load on the machine; the time is
// the scan's, the references and the ratios are counters (medians).
void BM_CoverArt(benchmark::State& state, bool cold, bool m4a) {
    const std::string folder = CoverArtLibrary(m4a).text();
    const std::string loop_mode = m4a ? "box-loop" : "frame-loop";
    const std::vector<std::string> modes = {loop_mode, "taglib", "scan"};
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, Pass> last;
    if (!cold) {
        for (const auto& mode : modes) {
            RunPassProcess(mode, folder);
        }
    }
    for (auto _ : state) {
        for (const auto& mode : modes) {
            if (cold) {
                MakeCold(folder);
            }
            const Pass pass = RunPassProcess(mode, folder);
            if (!pass.ok) {
                state.SkipWithError(("the " + mode + " pass failed or missed artists").c_str());
                return;
            }
            seconds[mode].push_back(pass.seconds);
            last[mode] = pass;
        }
        state.SetIterationTime(seconds["scan"].back());
    }
    const double loop = Median(seconds[loop_mode]);
    const double taglib = Median(seconds["taglib"]);
    const double scan = Median(seconds["scan"]);
    state.counters["files"] = kCoverArtFiles;
    state.counters["loop_ms"] = loop * 1000;
    state.counters["taglib_ms"] = taglib * 1000;
    state.counters["scan_ms"] = scan * 1000;
    state.counters["x_header_loop"] = loop > 0 ? scan / loop : 0;
    state.counters["taglib_over_scan"] = scan > 0 ? taglib / scan : 0;
    state.counters["scan_faults"] = static_cast<double>(last["scan"].minor_faults);
    state.counters["taglib_faults"] = static_cast<double>(last["taglib"].minor_faults);
    if (cold) {
        const double megabyte = 1e6 / 512.0;  // in 512-byte blocks
        state.counters["loop_read_MB"] =
            static_cast<double>(last[loop_mode].blocks_read) / megabyte;
        state.counters["scan_read_MB"] = static_cast<double>(last["scan"].blocks_read) / megabyte;
        state.counters["taglib_read_MB"] =
            static_cast<double>(last["taglib"].blocks_read) / megabyte;
    }
}

BENCHMARK_CAPTURE(BM_CoverArt, mp3_cold, true, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoverArt, mp3_warm, false, false)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoverArt, m4a_cold, true, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoverArt, m4a_warm, false, true)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int RunArtistPass(const std::string& mode, const std::string& folder) {
    if (mode == "scan") {
        MusicList list;
        testing::SilentUi ui;
        Mp3ScanCommand(folder, list, ui);
        for (int row = 1; row < list.RowCount(); ++row) {
            if (list.Cell(5, row).empty()) {
                return 1;
            }
        }
        return list.RowCount() == kCoverArtFiles + 1 ? 0 : 1;
    }
    const std::vector<std::string> files = ListFilesBelow(folder, IsMusic, [] {});
    int found = 0;
    for (const auto& path : files) {
        if (mode == "taglib") {
            const TagLib::FileRef file(path.c_str(), false);
            found += file.tag() != nullptr && !file.tag()->artist().isEmpty() ? 1 : 0;
        } else if (mode == "box-loop") {
            found += BoxHeaderLoop(path) ? 1 : 0;
        } else {
            found += FrameHeaderLoop(path) ? 1 : 0;
        }
    }
    // The bare loop misreads unsynchronised tags; it is a limit, not a reader.
    return mode != "taglib" || found == static_cast<int>(files.size()) ? 0 : 1;
}

}  // namespace musictidy
