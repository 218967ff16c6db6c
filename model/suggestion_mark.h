#pragma once

#include <string>
#include <utility>

#include "model/suggestion_source.h"

namespace musictidy {

// What a suggested cell keeps of how it was made: its source, and for a guess
// between readings the other way it may read.
struct SuggestionMark {
    SuggestionSource source = SuggestionSource::kAsWritten;
    std::string alternative;  // "Kan" beside "Hiroshi"; empty for most
    bool numbered = false;    // "(2)" added: another file of its folder has the name
    bool person = false;      // one person's name, family name first: "Yamashita Tatsuro"

    bool IsGuess() const noexcept { return musictidy::IsGuess(source); }

    // One more part of the name: the mark says the least sure part, and the first
    // alternative a part offered.
    void Add(SuggestionSource part, std::string part_alternative = {}) {
        source = LessSure(source, part);
        if (alternative.empty()) {
            alternative = std::move(part_alternative);
        }
    }

    friend bool operator==(const SuggestionMark&, const SuggestionMark&) = default;
};

}  // namespace musictidy
