#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/name_order.h"
#include "model/places.h"
#include "model/run_counts.h"
#include "model/suggest_fill.h"

namespace musictidy {

// Data rows first..last, both included; rows outside the list are passed over.
struct RowRange {
    int first = 1;
    int last = 0x7FFFFFFF;
};

// Given to the command, makes it report each cell it would fill, and change
// nothing.
struct SuggestPreview {
    std::function<void(const SuggestFill& fill)> report_fill;
};

// Which suggestions the command fills in, and how it writes persons' names.
enum class SuggestWhich {
    kAll,
    kSureOnly,  // guesses are left empty for the user, and counted
};

struct SuggestChoices {
    SuggestWhich which = SuggestWhich::kAll;
    NameOrder name_order = NameOrder::kFamilyFirst;
};

// English name suggestions: each blank English file name (column 3) gets the
// suggestion for the name without extension (column 2), each blank English artist
// (column 4) the one for the artist (column 5), and the cell the suggestion's mark.
// A cell holding anything but spaces is never changed. Shows the counts. Throws
// CommandError when the dictionary cannot be loaded, before anything changed.
SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places,
                             RowRange rows = {}, SuggestChoices choices = {});

// The same over the same rows, reporting each cell's line and changing nothing.
SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places,
                             const SuggestPreview& preview, RowRange rows = {},
                             SuggestChoices choices = {});

}  // namespace musictidy
