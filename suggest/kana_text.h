#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// UTF-8 text with its katakana as hiragana (ウタダ: うただ), everything else as it is;
// text that is not UTF-8 as it is.
std::string HiraganaOf(std::string_view text);

// Whether the UTF-8 text is one katakana word: katakana and the prolonged sound mark
// only, at least one of them.
bool IsKatakanaWord(std::string_view text);

// Whether the character is katakana or the prolonged sound mark.
bool IsKatakana(char32_t c) noexcept;

// Whether the character is hiragana or the prolonged sound mark.
bool IsHiragana(char32_t c) noexcept;

// Whether the UTF-8 text is hiragana and the prolonged sound mark only, at least one.
bool IsHiraganaWord(std::string_view text);

// Whether the character is a mark written between a foreign person's names in
// katakana: ・, ＝, = or ゠ (ジョン・レノン, ジャン＝ミシェル).
bool IsMarkBetweenNames(char32_t c) noexcept;

// How a particle that stands between words (の, を, に ...) is spoken, in katakana (は
// ワ, を オ, へ エ); nothing for any other character.
std::optional<std::u32string_view> SpokenParticle(char32_t c);

// Whether the katakana ends in the vowel o (コ, ョ, ォ ...): an ウ or オ after it
// lengthens it.
bool HasVowelO(char32_t katakana) noexcept;

// Whether the character is a kanji (CJK ideographs and their extensions, 々).
bool IsKanji(char32_t c) noexcept;

// Whether the UTF-8 text holds at least one kanji.
bool HasKanji(std::string_view text);

// Whether the UTF-8 text is kanji alone, and not empty.
bool IsAllKanji(std::string_view text);

// Whether the UTF-8 text is one kanji.
bool IsOneKanji(std::string_view text);

}  // namespace musictidy
