#pragma once

#include <QString>

#include "app/dialog_provider.h"
#include "reorganise/journal_reader.h"

namespace musictidy {

// How the window names recorded runs: in Japanese, by their buttons' captions.
QString RunCommandText(const Journal& journal);
QString RunStateText(const Journal& journal, bool in_use);
RunListRow RunListRowOf(const Journal& journal, bool in_use);
// The question before an undo: which run, when, how many moves.
QString UndoQuestion(const Journal& journal);

}  // namespace musictidy
