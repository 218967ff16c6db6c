#include "suggest/kana_text.h"

#include <algorithm>
#include <utility>

#include "text/utf8.h"

namespace musictidy {

std::string HiraganaOf(std::string_view text) {
    auto points = CodePointsFromUtf8(text);
    if (!points) {
        return std::string(text);
    }
    for (char32_t& c : *points) {
        if (c >= U'\u30A1' && c <= U'\u30F6') {
            c -= 0x60;
        }
    }
    return Utf8FromCodePoints(*points);
}

bool IsKatakanaWord(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points && !points->empty() && std::all_of(points->begin(), points->end(), IsKatakana);
}

bool IsKatakana(char32_t c) noexcept {
    return (c >= U'\u30A1' && c <= U'\u30FA') || c == U'ー';
}

bool IsHiragana(char32_t c) noexcept {
    return (c >= U'\u3041' && c <= U'\u3096') || c == U'ー';
}

bool IsHiraganaWord(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points && !points->empty() && std::all_of(points->begin(), points->end(), IsHiragana);
}

bool IsMarkBetweenNames(char32_t c) noexcept {
    return c == U'\u30FB' || c == U'\uFF1D' || c == U'=' || c == U'\u30A0';
}

std::optional<std::u32string_view> SpokenParticle(char32_t c) {
    static constexpr std::pair<char32_t, std::u32string_view> kParticles[] = {
        {U'は', U"ワ"}, {U'へ', U"エ"}, {U'を', U"オ"}, {U'の', U"ノ"}, {U'が', U"ガ"},
        {U'に', U"ニ"}, {U'と', U"ト"}, {U'も', U"モ"}, {U'で', U"デ"}, {U'や', U"ヤ"},
    };
    for (const auto& [particle, spoken] : kParticles) {
        if (particle == c) {
            return spoken;
        }
    }
    return std::nullopt;
}

bool HasVowelO(char32_t katakana) noexcept {
    constexpr std::u32string_view kORow = U"オコゴソゾトドノホボポモヨョロヲォ";
    return kORow.find(katakana) != std::u32string_view::npos;
}

bool IsKanji(char32_t c) noexcept {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') ||
           (c >= U'\uF900' && c <= U'\uFAFF') || (c >= U'\U00020000' && c <= U'\U0003134F') ||
           c == U'々';
}

bool HasKanji(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points && std::any_of(points->begin(), points->end(), IsKanji);
}

bool IsAllKanji(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points && !points->empty() && std::all_of(points->begin(), points->end(), IsKanji);
}

bool IsOneKanji(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points && points->size() == 1 && IsKanji(points->front());
}

}  // namespace musictidy
