#pragma once

#include <vector>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"

namespace musictidy {

// A noun of one kanji MeCab reads as it sounds before する, cut short with ッ (罰 ばっ, of
// 罰する), where no する follows: read whole as EDICT reads it (罪と罰 "Tsumi to Batsu",
// not "Tsumi to Ba"), the reading that ends in つ, ち, く or き where EDICT has one.
void CutShortReadingsMended(std::vector<Morpheme>& morphemes, const DictionaryIndex& index);

}  // namespace musictidy
