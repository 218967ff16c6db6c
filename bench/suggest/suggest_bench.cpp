// English name suggestions over a list of 10,000 files with Japanese titles and
// artists, dictionary loading included: what the user waits for. The target is
// under one second.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "suggest/english_name_suggester.h"
#include "suggest/suggest_command.h"
#include "tests/support/silent_ui.h"

namespace musictidy {
namespace {

constexpr int kRowCount = 10000;

const char* const kTitles[] = {
    "夜に駆ける",         "世界に一つだけの花", "上を向いて歩こう",     "川の流れのように",
    "残酷な天使のテーゼ", "千の風になって",     "春よ、来い",           "ありがとう",
    "ｻｸﾗ　ﾄﾞﾛｯﾌﾟｽ",       "愛をこめて花束を",   "Ｌｏｖｅ　ｓｏｎｇ",   "東京砂漠",
    "髙橋の歌",           "Let it be",          "君が好きだと叫びたい", "さよならの向う側",
};
const char* const kArtists[] = {
    "宇多田ヒカル",
    "坂本龍一",
    "いきものがかり",
    "ＳＭＡＰ",
    "中島みゆき; 椎名林檎",
    "YOASOBI",
    "サザンオールスターズ",
    "尾崎豊",
    "髙橋",
    "美空ひばり",
};

MusicList JapaneseList() {
    MusicList list;
    list.SetColumnCount(MusicList::kDefaultColumnCount);
    list.SetRowCount(kRowCount + 1);
    for (int row = 1; row <= kRowCount; ++row) {
        std::string number = std::to_string(row % 100);
        const std::string name = std::string(number.size() < 2 ? "0" : "") + number + " " +
                                 kTitles[row % std::size(kTitles)];
        list.SetCell(0, row, "/music/" + std::to_string(row % 300));
        list.SetCell(1, row, name + ".mp3");
        list.SetCell(2, row, name);
        list.SetCell(5, row, kArtists[row % std::size(kArtists)]);
    }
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
        counts = SuggestCommand(list, ui);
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
        EnglishNameSuggester suggester;
        benchmark::DoNotOptimize(suggester);
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace musictidy

BENCHMARK_MAIN();
