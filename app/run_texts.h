#pragma once

#include <QString>

#include "app/dialog_provider.h"
#include "reorganise/journal_reader.h"

namespace musictidy {

// A recorded run as the history lists it: in Japanese, by its button's caption.
RunListRow RunListRowOf(const Journal& journal, bool in_use);
// The question before an undo: which run, when, how many moves.
QString UndoQuestion(const Journal& journal);

}  // namespace musictidy
