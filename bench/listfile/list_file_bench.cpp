// Save and load of a 100,000-row music list, beside what the bytes alone cost
// (read, UTF-8 check, write) and beside Python's csv module.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "listfile/list_file_commands.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "platform/path_text.h"
#include "platform/text_file.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

constexpr int kRows = 100000;

// Answers every dialog with one path and ignores messages.
class FixedPathUi : public CommandUi {
public:
    explicit FixedPathUi(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> PickFolder() override { return std::nullopt; }
    std::optional<std::string> PickSaveFile(const FileDialogOptions&) override { return path_; }
    std::optional<std::string> PickOpenFile(const FileDialogOptions&) override { return path_; }
    void Tell(const Notice&) override {}
    void SetProgressRange(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessEvents() override {}

private:
    std::string path_;
};

// A folder for the benchmark's files, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "musictidy-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

// Paths as a Japanese/ASCII collection has them: about 140 bytes a line.
const MusicList& RealisticList() {
    static const MusicList list = [] {
        const char* const artists[] = {
            "宇多田ヒカル", "Mr.Children", "椎名林檎", "サザンオールスターズ",
            "The Beatles",  "松任谷由実",  "Perfume",  "スピッツ"};
        const char* const titles[] = {"桜の木の下で", "Love Song",    "夜空ノムコウ", "Track",
                                      "青い\"春\"",   "Hello, World", "風になる",     "Intro"};
        MusicList result;
        result.SetRowCount(kRows + 1);
        for (int row = 1; row <= kRows; ++row) {
            const std::string artist = artists[row % 8];
            const std::string album = "アルバム " + std::to_string(row / 12 % 500);
            const std::string stem = std::to_string(row % 12 + 1) + " " + titles[row / 7 % 8];
            result.SetCell(0, row, "/home/user/Music/Library/邦楽/" + artist + "/" + album);
            result.SetCell(1, row, stem + ".mp3");
            result.SetCell(2, row, stem);
            result.SetCell(3, row, row % 3 == 0 ? "" : "Song " + std::to_string(row));
            result.SetCell(4, row, row % 3 == 0 ? "" : "Artist " + std::to_string(row % 8));
            result.SetCell(5, row, artist);
        }
        return result;
    }();
    return list;
}

const std::string& SavedFile() {
    static const std::string path = [] {
        const std::string file = Folder().File("saved.csv");
        FixedPathUi ui(file);
        SaveListCommand(RealisticList(), ui);
        return file;
    }();
    return path;
}

void SaveOnce(const std::string& path) {
    FixedPathUi ui(path);
    SaveListCommand(RealisticList(), ui);
}

void LoadOnce(MusicList& list) {
    FixedPathUi ui(SavedFile());
    LoadListCommand(list, ui);
}

// What any program must do with these bytes: read them, check them, and write
// them to a new file. `durable` also syncs, as the save does.
void ReferenceOnce(const std::string& target, bool durable) {
    const FileReadResult read = ReadWholeFile(SavedFile());
    if (!read.ok() || !IsValidUtf8(read.bytes)) {
        throw std::runtime_error("reference read failed");
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written = fd >= 0 &&
                         ::write(fd, read.bytes.data(), read.bytes.size()) ==
                             static_cast<ssize_t>(read.bytes.size()) &&
                         (!durable || ::fsync(fd) == 0);
    if (fd >= 0) {
        ::close(fd);
    }
    if (!written) {
        throw std::runtime_error("reference write failed");
    }
}

// The best of a few runs. Dirty pages of earlier writes are flushed first, so
// that no run's sync pays for another's writes.
double Seconds(const std::function<void()>& work, int rounds = 5) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Python's csv module writing the same rows and reading them back, in seconds;
// negative when python3 is missing.
double PythonCsvSeconds() {
    const std::string script =
        "import csv, sys, time\n"
        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
        "    rows = list(csv.reader(f))\n"
        "start = time.perf_counter()\n"
        "with open(sys.argv[2], 'w', encoding='utf-8-sig', newline='') as f:\n"
        "    csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator='\\r\\n').writerows(rows)\n"
        "with open(sys.argv[2], encoding='utf-8-sig', newline='') as f:\n"
        "    back = list(csv.reader(f))\n"
        "assert back == rows\n"
        "print(time.perf_counter() - start)\n";
    const std::string script_path = Folder().File("csv_bench.py");
    if (!WriteFileAtomically(script_path, script).ok()) {
        return -1;
    }
    const std::string command = "python3 '" + script_path + "' '" + SavedFile() + "' '" +
                                Folder().File("python.csv") + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    double seconds = -1;
    if (std::fscanf(pipe, "%lf", &seconds) != 1) {
        seconds = -1;
    }
    return ::pclose(pipe) == 0 ? seconds : -1;
}

void BM_Save(benchmark::State& state) {
    const std::string path = Folder().File("save.csv");
    RealisticList();
    for (auto _ : state) {
        SaveOnce(path);
    }
    const auto size = std::filesystem::file_size(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["file_mb"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    SavedFile();
    MusicList list;
    for (auto _ : state) {
        LoadOnce(list);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(SavedFile())));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_ReferenceBytesOnly(benchmark::State& state) {
    const std::string path = Folder().File("reference.csv");
    SavedFile();
    for (auto _ : state) {
        ReferenceOnce(path, state.range(0) != 0);
    }
}
BENCHMARK(BM_ReferenceBytesOnly)->Arg(0)->Arg(1)->ArgName("synced")->Unit(benchmark::kMillisecond);

// Save + load against the references and against Python, as ratios.
void BM_Targets(benchmark::State& state) {
    const std::string save_path = Folder().File("targets.csv");
    const std::string reference_path = Folder().File("targets-reference.csv");
    double ours = 0;
    double reference = 0;
    double reference_synced = 0;
    double python = 0;
    SavedFile();
    for (auto _ : state) {
        MusicList list;
        ours = Seconds([&] {
            SaveOnce(save_path);
            LoadOnce(list);
        });
        reference = Seconds([&] { ReferenceOnce(reference_path, false); });
        reference_synced = Seconds([&] { ReferenceOnce(reference_path, true); });
        python = PythonCsvSeconds();
        state.SetIterationTime(ours);
    }
    state.counters["save_load_ms"] = ours * 1000;
    state.counters["reference_ms"] = reference * 1000;
    state.counters["x_reference"] = ours / reference;  // target: at most 5
    state.counters["x_synced_reference"] = ours / reference_synced;
    if (python > 0) {
        state.counters["python_ms"] = python * 1000;
        state.counters["x_faster_than_python"] = python / ours;  // target: at least 8
    } else {
        state.SkipWithError("python3 with its csv module did not run");
    }
}
BENCHMARK(BM_Targets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace musictidy

BENCHMARK_MAIN();
