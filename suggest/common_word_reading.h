#pragma once

#include <optional>
#include <string>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"

namespace musictidy {

// EDICT's reading of a noun MeCab reads whole, where it differs from MeCab's.
struct CommonWordReading {
    std::string reading;  // hiragana
    // Whether MeCab's reading is one EDICT has too, if not a common one: then MeCab's
    // stays the other likely reading.
    bool mecab_also_read = false;
};

// A noun of two kanji or more MeCab reads a way EDICT does not (脱法 dappou, not datsuhou), or a
// way EDICT has but does not mark common beside one it does (一途 ichizu, not itto): EDICT's common
// reading; a word MeCab takes for a surname likewise (深海 shinkai, not fukaumi). Nothing where
// MeCab reads it as EDICT does, and for given names, numbers and suffixes.
std::optional<CommonWordReading> CommonReadingOfNoun(const Morpheme& word,
                                                     const DictionaryIndex& index);

}  // namespace musictidy
