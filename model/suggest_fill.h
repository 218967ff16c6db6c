#pragma once

#include <optional>
#include <string>

namespace musictidy {

// One empty English cell and what the suggestions make of its source.
struct SuggestFill {
    int row = 0;
    int column = 0;  // the English file name's or the English artist's
    std::string source;
    std::optional<std::string> suggestion;  // none: it could not be romanised
};

}  // namespace musictidy
