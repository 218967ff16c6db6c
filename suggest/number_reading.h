#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// A number and the counter after it, as a span of a text.
struct NumberWithCounter {
    std::size_t end = 0;  // where the counter ends, in code points
    std::string romaji;   // "Sangatsu", "Kokonoka", "Sennen", "Hatachi", "Junanasai"
    bool kanji = false;   // written in kanji numerals, which words use too (一人, 三日月)
};

// The number (ASCII digits or kanji numerals: 十七, 二十, 千) starting at `at` in
// `text` with the counter after it (月 日 年 歳 才 人 回 度 番 時 分 週 曲 章 話 枚 幕,
// ヶ月, 楽章; 本 匹 杯 where no kanji follows), 間 after one that counts time, and 目, 後 or 前
// after it, read as Japanese reads them, with their special readings and sound changes (9日
// "kokonoka", 二十歳 "hatachi", 一回 "ikkai", 百万本 "hyakumanbon", 7日間 "nanokakan", 3ヶ月
// "sankagetsu", 3年目 "sannenme"); digits with kanji units (100万, 2億4千万) read whole with or
// without a counter; nothing when no such span starts there.
std::optional<NumberWithCounter> NumberWithCounterAt(std::u32string_view text, std::size_t at);

// A number in romaji: 17 "junana", 300 "sanbyaku", 1000 "sen".
std::string NumberRomaji(unsigned long long number);

}  // namespace musictidy
