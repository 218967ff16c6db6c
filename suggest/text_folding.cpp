#include "suggest/text_folding.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "suggest/kana_text.h"

namespace musictidy {

namespace {

struct Replacement {
    char32_t from;
    const char32_t* to;
};

// Signs that have an ASCII counterpart, or are read as a break between words. Japanese
// quotation marks have no space beside them: the ASCII ones get one outside.
constexpr Replacement kReplacements[] = {
    {U'\u00A0', U" "},   {U'\u00D7', U"x"},   {U'\u2010', U"-"},   {U'\u2011', U"-"},
    {U'\u2012', U"-"},   {U'\u2013', U"-"},   {U'\u2014', U"-"},   {U'\u2015', U"-"},
    {U'\u2018', U"'"},   {U'\u2019', U"'"},   {U'\u201C', U"\""},  {U'\u201D', U"\""},
    {U'\u2025', U".."},  {U'\u2026', U"..."}, {U'\u2103', U"C"},   {U'\u2212', U"-"},
    {U'\u2605', U" "},   {U'\u2606', U" "},   {U'\u2661', U" "},   {U'\u2665', U" "},
    {U'\u266A', U" "},   {U'\u266B', U" "},   {U'\u3000', U" "},   {U'\u3001', U", "},
    {U'\u3002', U". "},  {U'\u3008', U"<"},   {U'\u3009', U">"},   {U'\u300A', U"<<"},
    {U'\u300B', U">>"},  {U'\u300C', U" \""}, {U'\u300D', U"\" "}, {U'\u300E', U" \""},
    {U'\u300F', U"\" "}, {U'\u3010', U"["},   {U'\u3011', U"]"},   {U'\u3014', U"("},
    {U'\u3015', U")"},   {U'\u301C', U"~"},   {U'\u301D', U"\""},  {U'\u301E', U"\""},
    {U'\u301F', U"\""},  {U'\u30FB', U" "},   {U'\uFF61', U". "},  {U'\uFF62', U" \""},
    {U'\uFF63', U"\" "}, {U'\uFF64', U", "},  {U'\uFF65', U" "},
};

// Arrows, mathematical and technical signs, shapes, symbols, dingbats and emoji
// (つんく♂, ♠, ✿, →): read as a break between words, as ★ and ♪ are.
constexpr bool IsDecorativeSign(char32_t c) {
    return (c >= U'\u2190' && c <= U'\u2BFF') || (c >= U'\U0001F000' && c <= U'\U0001FAFF');
}

// Variation selectors and zero-width joiners, which only change how the sign before
// them is drawn.
constexpr bool IsInvisible(char32_t c) {
    return (c >= U'\uFE00' && c <= U'\uFE0F') || (c >= U'\u200B' && c <= U'\u200D');
}

std::u32string DigitsOf(char32_t number) {
    std::u32string digits;
    for (const char digit : std::to_string(number)) {
        digits.push_back(static_cast<char32_t>(digit));
    }
    return digits;
}

// Half-width katakana U+FF66..U+FF9D as full-width ones.
constexpr char32_t kHalfWidthKatakana[] =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

constexpr bool IsVoiceable(char32_t c) {
    // か..ぢ, つ..ど, は..ぽ in both kana sets: the voiced form is the next code point.
    const char32_t base = (c >= U'\u30A1' && c <= U'\u30F6') ? c - 0x60 : c;
    return (base >= U'\u304B' && base <= U'\u3062' && (base - U'\u304B') % 2 == 0) ||
           (base >= U'\u3064' && base <= U'\u3069' && (base - U'\u3064') % 2 == 0) ||
           (base >= U'\u306F' && base <= U'\u307D' && (base - U'\u306F') % 3 == 0);
}

constexpr bool IsSemiVoiceable(char32_t c) {
    const char32_t base = (c >= U'\u30A1' && c <= U'\u30F6') ? c - 0x60 : c;
    return base >= U'\u306F' && base <= U'\u307D' && (base - U'\u306F') % 3 == 0;
}

// Joins a voiced (or semi-voiced) sound mark to the kana before it.
bool JoinSoundMark(std::u32string& folded, bool semi_voiced) {
    if (folded.empty()) {
        return false;
    }
    char32_t& last = folded.back();
    if (!semi_voiced && (last == U'ウ' || last == U'う')) {
        last = last == U'ウ' ? U'ヴ' : U'ゔ';
        return true;
    }
    if (semi_voiced ? IsSemiVoiceable(last) : IsVoiceable(last)) {
        last += semi_voiced ? 2 : 1;
        return true;
    }
    return false;
}

// A kana iteration mark (ゝ ゞ ヽ ヾ) after a kana: that kana again, voiced after ゞ and
// ヾ (すゝき susuki, みすゞ misuzu). Nothing where no kana is before it.
bool RepeatKana(std::u32string& folded, char32_t mark) {
    if (folded.empty() || !(IsHiragana(folded.back()) || IsKatakana(folded.back())) ||
        folded.back() == U'ー') {
        return false;
    }
    folded.push_back(folded.back());
    if (mark == U'\u309E' || mark == U'\u30FE') {
        JoinSoundMark(folded, false);
    }
    return true;
}

// Latin letters with accents and ligatures (U+00C0 to U+017F) in ASCII: the letters of
// their Unicode compatibility decompositions without the marks ("Björk" is "Bjork"),
// and the usual spellings of the letters that have none (ß "ss", Ø "O", Œ "OE").
// Empty: no ASCII form (× and ÷). Made with Python's unicodedata.
constexpr char32_t kFirstLatinLetter = 0xC0;
constexpr const char* kLatinLetters[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E",  "E", "E", "I", "I", "I",  "I",   // U+00C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U",  "U", "U", "U", "Y", "Th", "ss",  // U+00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e",  "e", "e", "i", "i", "i",  "i",   // U+00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u",  "u", "u", "u", "y", "th", "y",   // U+00F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c",  "C", "c", "C", "c", "D",  "d",   // U+0100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e",  "E", "e", "G", "g", "G",  "g",   // U+0110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i",  "I", "i", "I", "i", "I",  "i",   // U+0120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "q", "L",  "l", "L", "l", "L", "l",  "L",   // U+0130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "'n", "N", "n", "O", "o", "O",  "o",   // U+0140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r",  "S", "s", "S", "s", "S",  "s",   // U+0150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u",  "U", "u", "U", "u", "U",  "u",   // U+0160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z",  "z", "Z", "z", "Z", "z",  "s",   // U+0170
};

}  // namespace

bool IsJapaneseLetter(char32_t c) noexcept {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u309D' && c <= U'\u309F') ||
           (c >= U'\u30A1' && c <= U'\u30FA') || (c >= U'\u30FC' && c <= U'\u30FF') ||
           (c >= U'\u3005' && c <= U'\u3007') || (c >= U'\u3400' && c <= U'\u4DBF') ||
           (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\uF900' && c <= U'\uFAFF') ||
           (c >= U'\U00020000' && c <= U'\U0003134F');
}

std::optional<std::u32string> FoldToAsciiAndJapanese(std::u32string_view text) {
    std::u32string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A wave dash inside katakana draws its vowel out (ピ～ス); elsewhere it is one.
        const bool inside_katakana = !folded.empty() && IsKatakana(folded.back()) &&
                                     i + 1 < text.size() && IsKatakana(text[i + 1]);
        // A mark between a foreign person's names in katakana other than ・ (a space,
        // below) joins them as a hyphen does (ニュートン＝ジョン Newton-John).
        if (IsMarkBetweenNames(c) && c != U'\u30FB' && inside_katakana) {
            folded.push_back(U'-');
        } else if ((c == U'\u309D' || c == U'\u309E' || c == U'\u30FD' || c == U'\u30FE') &&
                   RepeatKana(folded, c)) {
            continue;
        } else if (c < 0x80 || IsJapaneseLetter(c)) {
            folded.push_back(c);
        } else if ((c == U'\uFF5E' || c == U'\u301C') && inside_katakana) {
            folded.push_back(U'ー');
        } else if (c >= U'\uFF01' && c <= U'\uFF5E') {
            folded.push_back(c - 0xFEE0);
            if (c == U'\uFF1A') {
                folded.push_back(U' ');  // a Japanese colon has its space in it
            }
        } else if (c >= kFirstLatinLetter && c < kFirstLatinLetter + std::size(kLatinLetters) &&
                   *kLatinLetters[c - kFirstLatinLetter] != '\0') {
            for (const char* ascii = kLatinLetters[c - kFirstLatinLetter]; *ascii != '\0';
                 ++ascii) {
                folded.push_back(static_cast<char32_t>(*ascii));
            }
        } else if (c >= U'\uFF66' && c <= U'\uFF9D') {
            folded.push_back(kHalfWidthKatakana[c - U'\uFF66']);
        } else if (c == U'\uFF9E' || c == U'\u3099' || c == U'\u309B') {
            if (!JoinSoundMark(folded, false)) {
                return std::nullopt;
            }
        } else if (c == U'\uFF9F' || c == U'\u309A' || c == U'\u309C') {
            if (!JoinSoundMark(folded, true)) {
                return std::nullopt;
            }
        } else {
            const auto* replacement =
                std::find_if(std::begin(kReplacements), std::end(kReplacements),
                             [c](const Replacement& r) { return r.from == c; });
            if (replacement != std::end(kReplacements)) {
                folded += replacement->to;
            } else if (c >= U'\u2460' && c <= U'\u2473') {
                folded.push_back(U' ');  // ① to ⑳
                folded.append(DigitsOf(c - U'\u2460' + 1)).push_back(U' ');
            } else if (IsDecorativeSign(c)) {
                folded.push_back(U' ');
            } else if (!IsInvisible(c)) {
                return std::nullopt;
            }
        }
    }
    return folded;
}

}  // namespace musictidy
