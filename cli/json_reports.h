#pragma once

#include <string>

#include "model/row_outcome.h"
#include "model/run_counts.h"
#include "reorganise/journal_reader.h"
#include "reorganise/undo_step.h"
#ifdef MUSICTIDY_HAVE_SUGGEST
#include "suggest/suggest_command.h"
#endif

namespace musictidy {

// The command line's results as JSON objects: names and codes in English
// whatever the locale, for scripts.

std::string RowOutcomeJson(const RowOutcome& outcome);
std::string UndoStepJson(const UndoStep& step);
std::string RunJson(const Journal& journal, bool in_use);
std::string CountsJson(const RenameCounts& counts);
std::string CountsJson(const SortCounts& counts);
std::string CountsJson(const UndoCounts& counts);
#ifdef MUSICTIDY_HAVE_SUGGEST
std::string SuggestFillJson(const SuggestFill& fill);
std::string CountsJson(const SuggestCounts& counts);
#endif

}  // namespace musictidy
