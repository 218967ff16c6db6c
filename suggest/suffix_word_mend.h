#pragma once

#include <vector>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"

namespace musictidy {

// MeCab's words with one kind of wrong cut mended: a noun of kanji and a suffix of one
// kanji after it, where the noun's last kanji and the suffix make a common word EDICT
// has and reads the suffix in otherwise (夏物 + 語 is 夏 + 物語, natsu monogatari, not
// natsumono go). Left as they are where that word reads the suffix as MeCab did (恋人
// 達, not 恋 人達), where EDICT has the whole (外国語), or the noun is a name.
std::vector<Morpheme> SuffixWordsMended(std::vector<Morpheme> morphemes,
                                        const DictionaryIndex& index);

}  // namespace musictidy
