#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// True for the characters a Japanese word is written in: kana, the prolonged sound
// mark, kanji and their iteration marks.
bool IsJapaneseLetter(char32_t c) noexcept;

// The text with everything that has an ASCII form in that form: full-width letters,
// digits and signs, Latin letters with accents ("Björk" "Bjork"), the ideographic space, Japanese
// punctuation (・ a space, 、 ", ", 「」 quotes, ～ "~"). Half-width katakana become full-width,
// and a separate voiced sound mark joins the kana before it; circled numbers are digits, other
// signs and emoji a break between words; a kana iteration mark is the kana it repeats. What is left
// is ASCII or Japanese letters; nothing when some other character remains (Hangul, Cyrillic).
std::optional<std::u32string> FoldToAsciiAndJapanese(std::u32string_view text);

}  // namespace musictidy
