// English name suggestions over a list of 10,000 files with Japanese titles and
// artists, MeCab and the name and loanword index loading included: in the process
// (the command alone) and as `musictidy-cli suggest` runs it (the whole process,
// the list read and written, with its peak memory). The target is under one second
// for the whole process, and under 100 MB more memory than the same program takes
// without suggesting.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench_names.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "suggest/english_name_suggester.h"
#include "suggest/suggest_command.h"
#include "support/test_places.h"
#include "tests/support/silent_ui.h"

namespace musictidy {
namespace {

constexpr int kRowCount = 10000;

MusicList JapaneseList() {
    MusicList list;
    FillWithJapaneseNames(list, kRowCount);
    return list;
}

void BM_SuggestTenThousandRows(benchmark::State& state) {
    const MusicList original = JapaneseList();
    testing::SilentUi ui;
    SuggestCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        MusicList list = original;
        state.ResumeTiming();
        counts = SuggestCommand(list, ui, testing::TestPlaces());
        benchmark::DoNotOptimize(list);
    }
    state.counters["rows"] = kRowCount;
    state.counters["filled"] = counts.Filled();
    state.counters["not_romanised"] = counts.not_romanised;
}
BENCHMARK(BM_SuggestTenThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The dictionary loading alone, which every run pays once.
void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        EnglishNameSuggester suggester(testing::TestPlaces());
        benchmark::DoNotOptimize(suggester);
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace musictidy

BENCHMARK_MAIN();
