#pragma once

#include <vector>

#include "suggest/morpheme.h"

namespace musictidy {

// The particle の written 乃, as names of bands, shops and places like to (湘南乃風
// "Shonan no Kaze"): where MeCab makes a word it does not know of 乃 and the kanji after
// it, after a noun, 乃 is the particle and the rest a word of its own (read later as
// the dictionaries read it).
std::vector<Morpheme> WrittenNoApart(std::vector<Morpheme> morphemes);

}  // namespace musictidy
