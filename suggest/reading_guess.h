#pragma once

#include <optional>
#include <vector>

#include "model/suggestion_source.h"
#include "suggest/morpheme.h"

namespace musictidy {

// Whether MeCab's reading of the words is a guess: kanji it read one by one (十六夜
// as 十, 六 and 夜) and a number with a counter (二十歳, 三日) often have readings
// of their own. Nothing when the words are ones it knows.
std::optional<SuggestionSource> ReadingGuess(const std::vector<Morpheme>& morphemes);

// Whether MeCab reads a person's name as a surname and then a word in kanji it does not
// take for a given name: the word's reading is a guess, for a given name is seldom read
// as the word (七尾旅人 Tabito, not the traveller tabibito).
bool GivenNameReadAsAWord(const std::vector<Morpheme>& morphemes);

}  // namespace musictidy
