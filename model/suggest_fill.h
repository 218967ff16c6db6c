#pragma once

#include <optional>
#include <string>

#include "model/suggestion.h"

namespace musictidy {

// One empty English cell and what the suggestions make of its source.
struct SuggestFill {
    int row = 0;
    int column = 0;  // the English file name's or the English artist's
    std::string source;
    std::optional<Suggestion> suggestion;  // none: it could not be romanised
    bool left_empty = false;               // a guess, left for the user to fill
};

}  // namespace musictidy
