// The first "英語名を補完" in a window just opened, on a list of 1,000 rows: MeCab
// and the name and loanword index loaded, every row suggested, the grid repainted.
// The target is under 0.5 s.
#ifdef MUSICTIDY_HAVE_SUGGEST
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "bench_names.h"
#include "scripted_dialogs.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

constexpr int kRows = 1000;

void BM_FirstSuggestInANewWindowOn1000Rows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        WindowCommands commands(testing::TestPlaces());
        commands.load_list = [](MusicList& list, CommandUi&) {
            FillWithJapaneseNames(list, kRows);
        };
        auto form = std::make_unique<TForm1>(testing::TestPlaces(),
                                             std::make_unique<testing::ScriptedDialogs>(),
                                             std::move(commands));
        form->show();
        form->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
        QCoreApplication::processEvents();
        QAction* suggest = nullptr;
        for (QAction* action :
             form->findChild<QTableView*>(QStringLiteral("StringGrid1"))->actions()) {
            suggest = action->objectName() == QStringLiteral("SuggestAction") ? action : suggest;
        }
        state.ResumeTiming();
        suggest->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (form->List().Cell(4, 1).empty()) {
            state.SkipWithError("nothing was suggested");
        }
        form.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FirstSuggestInANewWindowOn1000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace musictidy
#endif
