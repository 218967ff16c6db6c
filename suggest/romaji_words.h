#pragma once

#include <optional>
#include <string>
#include <vector>

#include "suggest/morpheme.h"
#include "suggest/name_kind.h"

namespace musictidy {

// A word of romanised Japanese, lower case.
struct RomajiWord {
    std::string text;
    // A particle (は, の, に, ...) or the copula (だ, な, です) standing alone: the
    // words a title writes in lower case.
    bool particle = false;
};

// The analysed words of a Japanese text grouped into words as they are written in
// romaji (a verb with its endings and auxiliaries, a prefix with its noun, a noun with
// its suffix; a place's name apart from its 岬 or 海峡) and romanised from their
// pronunciation. An artist's name written in
// hiragana alone is one word ("Ikimonogakari"). Nothing when a word has no reading or
// its reading has no romaji form.
std::optional<std::vector<RomajiWord>> RomajiWords(const std::vector<Morpheme>& morphemes,
                                                   NameKind kind);

}  // namespace musictidy
