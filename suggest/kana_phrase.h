#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"

namespace musictidy {

// A title written in hiragana alone, divided into the words EDICT reads so where
// MeCab, whose dictionary writes most words with kanji, divides it worse: ほんとの
// きもち as ほんと, の, きもち, not ほんと, のき, もち. The longest words win, common ones
// before rare ones; MeCab's own words are kept wherever they do as well (its
// inflected verbs and endings EDICT does not list). Among other text, a run of
// hiragana that begins the text or holds a word MeCab does not know is divided so
// too (ほたるの光, さざんかの宿); the rest comes back as it was.
std::vector<Morpheme> KanaPhraseWords(const std::vector<Morpheme>& morphemes,
                                      const DictionaryIndex& index);

// A run of katakana that is a Japanese phrase written in katakana for style, divided
// into common words and the particles between them: アイノカタチ as アイ, ノ, カタチ
// ("Ai no Katachi"), ヒトリノ as ヒトリ, ノ, and `after_words` (夜空ノムコウ) ノムコウ as ノ,
// ムコウ; a ノ alone is the particle. Nothing when it is not such a phrase (a loanword,
// a name).
std::optional<std::vector<Morpheme>> KatakanaPhraseWords(std::u32string_view katakana,
                                                         const DictionaryIndex& index,
                                                         bool after_words);

}  // namespace musictidy
