#include "suggest/romaji_spacing.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace musictidy {

namespace {

bool IsAsciiAlphanumeric(char32_t c) {
    return c < 0x80 && std::isalnum(static_cast<unsigned char>(c));
}

}  // namespace

bool NeedsSpaceBefore(char32_t next) {
    return IsAsciiAlphanumeric(next) || next == U'(' || next == U'[';
}

bool NeedsSpaceAfter(char32_t previous) {
    return IsAsciiAlphanumeric(previous) || previous == U')' || previous == U']' ||
           previous == U'!' || previous == U'?';
}

std::optional<std::string_view> LoneParticle(std::u32string_view run) {
    static constexpr std::pair<std::u32string_view, std::string_view> kParticles[] = {
        {U"の", "no"}, {U"と", "to"}, {U"に", "ni"}, {U"を", "o"},  {U"は", "wa"},
        {U"が", "ga"}, {U"で", "de"}, {U"も", "mo"}, {U"や", "ya"}, {U"へ", "e"}};
    for (const auto& [written, romaji] : kParticles) {
        if (run == written) {
            return romaji;
        }
    }
    return std::nullopt;
}

std::string Tidy(std::string_view text) {
    std::string tidy;
    tidy.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) {
            continue;
        }
        tidy.push_back(c);
    }
    if (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
    }
    return tidy;
}

bool HasAlphanumeric(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace musictidy
