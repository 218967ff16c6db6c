#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// Hiragana as katakana; every other character as it is.
std::u32string KatakanaFromKana(std::u32string_view text);

// Kana in modified Hepburn, lower case: shi, chi, tsu, fu, ji; ッ doubles the next
// consonant (ッチ "tch"); ン before a vowel or y is "n'"; the prolonged sound mark ー
// is dropped (long vowels without macrons). Nothing when the text holds anything
// but kana.
std::optional<std::string> RomaniseKana(std::u32string_view kana);

}  // namespace musictidy
