#pragma once

#include <string>

#include "model/suggestion_mark.h"

namespace musictidy {

// A suggested English name and how it was made.
struct Suggestion {
    std::string text;
    SuggestionMark mark;
};

}  // namespace musictidy
