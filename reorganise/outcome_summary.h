#pragma once

#include <string>
#include <vector>

#include "model/row_outcome.h"

namespace musictidy {

// The message that follows a rename's or sort's own when rows were skipped or
// failed: the counts by reason, and a plain warning when most of the listed files
// were not found (the list no longer matches the disk). Empty when every row was
// done. `listed_rows` is the number of data rows the run went through.
std::string OutcomeSummary(const std::vector<RowOutcome>& outcomes, int listed_rows);

// The rows to show in a table: failures first, then skips, then the rest, each in
// the order of the list.
std::vector<RowOutcome> OutcomesForTable(std::vector<RowOutcome> outcomes);

// "実行します", "スキップ: 英語名が空", ... : one row's outcome for people.
std::string OutcomeText(const RowOutcome& outcome, bool dry_run);

}  // namespace musictidy
