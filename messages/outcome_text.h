#pragma once

#include <string>
#include <vector>

#include "messages/language.h"
#include "model/row_outcome.h"
#include "model/suggest_fill.h"

namespace musictidy {

// Why a row was passed over: "英語名が空", "no English name", ...
std::string ReasonText(RowOutcome::Reason reason, Language language);

// The message that follows a rename's or sort's own when rows were skipped or
// failed: the counts by reason, and a plain warning when most of the listed files
// were not found (the list no longer matches the disk). Empty when every row was
// done. `listed_rows` is the number of data rows the run went through.
std::string OutcomeSummary(const std::vector<RowOutcome>& outcomes, int listed_rows,
                           Language language);

// The rows to show in a table: failures first, then skips, then the rest, each in
// the order of the list.
std::vector<RowOutcome> OutcomesForTable(std::vector<RowOutcome> outcomes);

// "実行します", "スキップ: 英語名が空", ... : one row's outcome in a table.
std::string OutcomeText(const RowOutcome& outcome, bool dry_run, Language language);

// One row's line of a dry run: "rename OLD -> NEW" ("move" for a sort), "skip OLD:
// reason", "fail OLD: message".
std::string OutcomeLine(const RowOutcome& outcome, bool sort, Language language);

// One cell of a suggestions' dry run: "fill row 3 English artist: 三上寛 -> Mikami
// Kan", "skip row 4 English file name: …: cannot romanise".
std::string SuggestFillLine(const SuggestFill& fill, Language language);

// Where a suggestion came from ("ENAMDICT の人名"); for a guess between two readings
// both ("推測: 読みが二通りあります — Hiroshi / Kan").
std::string SuggestionSourceText(const Suggestion& suggestion, Language language);

}  // namespace musictidy
