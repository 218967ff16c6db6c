#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/suggestion_source.h"
#include "suggest/name_kind.h"

namespace musictidy {

// How romanised Japanese sits beside the other text of a name: the spaces between
// them, a word of one kana that stands alone between them, and a name the text before
// it credits.

// Whether a word after romanised Japanese needs a space between them: letters and
// digits do ("01 Arigato"), and an opening bracket.
bool NeedsSpaceBefore(char32_t next);

// Whether romanised Japanese after `previous` needs a space between them: letters and
// digits do, a closing bracket, an exclamation or a question mark ("Oyoge! Taiyakikun").
bool NeedsSpaceAfter(char32_t previous);

// A short word that stands alone in `text` from `begin` to `end`, which MeCab given it
// alone misreads: a particle after other words (一万年と二千年: と "to", not MeCab's
// filler), the English article before katakana (ザ・ブルーハーツ: ザ "The"), in a title
// a small English word between katakana words (ユア・ソング: ユア "Your").
struct LoneKana {
    std::string romaji;
    SuggestionSource source;
};
std::optional<LoneKana> LoneWord(std::u32string_view text, std::size_t begin, std::size_t end,
                                 bool after_words, NameKind kind);

// Whether the Japanese after `before` names a person or a band the title credits:
// after "feat.", "ft.", "featuring", "vs.", "prod." or a collaboration's × (Lemon
// (feat. 米津玄師), DAOKO × 米津玄師), and after "&" once one is credited so.
bool CreditsANameAfter(std::string_view before);

// The text with no spaces at its ends and one where there were several, and a
// subtitle between wave dashes at its end apart from what is before it.
std::string Tidy(std::string_view text);

// Whether the text has an ASCII letter or digit.
bool HasAlphanumeric(std::string_view text);

}  // namespace musictidy
