// `musictidy-cli suggest LIST.csv` on 10,000 rows as a user runs it: a process of its
// own, its wall time and its peak memory, with names that come again and again and
// with every title different; beside it the same program reading and
// writing the same list without suggesting (`rename --dry-run` of files that are not
// there), whose peak memory is the base the suggestions add to.
#ifndef _WIN32
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_names.h"
#include "cli_process.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

constexpr int kRows = 10000;

// The list as the program saves it: a UTF-8 CSV file with a BOM and CR LF lines;
// `distinct_titles`: no two titles alike.
void WriteList(const std::string& path, bool distinct_titles) {
    MusicList list;
    FillWithJapaneseNames(list, kRows);
    if (distinct_titles) {
        MakeTitlesDistinct(list);
    }
    std::string csv = "\xEF\xBB\xBF";
    csv +=
        "\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\",\"アーティスト\"\r\n";
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (column > 0) {
                csv += ',';
            }
            csv += '"';
            csv += list.Cell(column, row);
            csv += '"';
        }
        csv += "\r\n";
    }
    std::ofstream(path, std::ios::binary) << csv;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, const std::string& list,
             bool distinct_titles = false) {
    long peak_kib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteList(list, distinct_titles);
        std::filesystem::remove(list + ".suggested.csv");
        state.ResumeTiming();
        const ProcessRun run = RunCliProcess(args);
        state.SetIterationTime(run.seconds);
        peak_kib = std::max(peak_kib, run.peak_kib);
        if (run.exit_code > 1) {
            state.SkipWithError("musictidy-cli failed");
        }
    }
    state.counters["rows"] = kRows;
    state.counters["peak_MB"] = static_cast<double>(peak_kib) / 1024.0;
}

void BM_CliSuggestTenThousandRows(benchmark::State& state) {
    const testing::TempDir dir;
    const std::string list = dir.Child("list.csv");
    Measure(state, {"suggest", list}, list);
}
BENCHMARK(BM_CliSuggestTenThousandRows)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same with every title different: each one read, none suggested from an earlier row.
void BM_CliSuggestTenThousandDistinctTitles(benchmark::State& state) {
    const testing::TempDir dir;
    const std::string list = dir.Child("list.csv");
    Measure(state, {"suggest", list}, list, true);
}
BENCHMARK(BM_CliSuggestTenThousandDistinctTitles)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same program and list without suggestions: the base of the peak memory.
void BM_CliSameListWithoutSuggestions(benchmark::State& state) {
    const testing::TempDir dir;
    const std::string list = dir.Child("list.csv");
    Measure(state, {"rename", list, "--dry-run"}, list);
}
BENCHMARK(BM_CliSameListWithoutSuggestions)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace musictidy
#endif
