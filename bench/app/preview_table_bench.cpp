// The preview's table of 10,000 rows opened and shown, as "ファイル名書換のプレビュー…"
// opens it after the dry run. It should take well under 2 s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "app/outcome_table_dialog.h"
#include "messages/outcome_text.h"

namespace musictidy {
namespace {

void BM_PreviewTableOf10000Rows(benchmark::State& state) {
    std::vector<RowOutcome> rows;
    for (int row = 1; row <= 10000; ++row) {
        const std::string n = std::to_string(row);
        rows.push_back({row,
                        row % 10 == 0 ? RowOutcome::Kind::kSkipped : RowOutcome::Kind::kDone,
                        row % 10 == 0 ? RowOutcome::Reason::kNotFound : RowOutcome::Reason::kNone,
                        "/home/user/音楽/アルバム " + n + "/曲 " + n + ".mp3",
                        "/home/user/音楽/アルバム " + n + "/Song " + n + ".mp3",
                        {}});
    }
    for (auto _ : state) {
        const OutcomeTable table{QStringLiteral("ファイル名書換のプレビュー"), QString(),
                                 OutcomesForTable(rows), true, true};
        OutcomeTableDialog dialog(nullptr, table);
        dialog.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewTableOf10000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace musictidy
