#pragma once

#include <string>

#include "messages/language.h"
#include "reorganise/journal_reader.h"
#include "reorganise/undo_refused.h"
#include "reorganise/undo_step.h"

namespace musictidy {

// What the front ends say of recorded runs and of undo.

// "ファイル名書換" / "rename": the run's command.
std::string RunCommandText(const Journal& journal, Language language);

// "12 件" / "12 moves"; "?" for a run that could not be recorded.
std::string RunMovesText(const Journal& journal, Language language);

// "rename, 2026-12-15 21:34:56 +09:00, 12 moves": which run a journal records.
std::string RunText(const Journal& journal, Language language);

// "元に戻し済み (…)" / "undone …", "partly undone (3 of 12)", ...: where it stands.
std::string RunStateText(const Journal& journal, bool in_use, Language language);

// One step of an undo as a line: "restore NEW -> OLD", "skip NEW: no longer there".
std::string UndoStepLine(const UndoStep& step, Language language);

// Why an undo did not begin.
std::string UndoRefusalText(const UndoRefused& refusal, Language language);

}  // namespace musictidy
