#include "suggest/romaji_spacing.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "suggest/loanwords.h"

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

std::optional<LoneKana> LoneWord(std::u32string_view text, std::size_t begin, std::size_t end,
                                 bool after_words, NameKind kind) {
    const std::u32string_view run = text.substr(begin, end - begin);
    if (const auto spoken =
            run.size() == 1 && after_words ? SpokenParticle(run[0]) : std::nullopt) {
        if (auto romaji = RomaniseKana(*spoken)) {
            return LoneKana{std::move(*romaji), SuggestionSource::kReading};
        }
    }
    std::size_t next = end;
    while (next < text.size() && (text[next] == U' ' || text[next] == U'.')) {
        ++next;
    }
    const bool katakana_after = next > end && next < text.size() && IsKatakana(text[next]);
    if (run == U"ザ" && katakana_after) {
        // Lower case inside a title, as a title writes it (Fly Me to the Moon).
        return LoneKana{begin == 0 || kind == NameKind::kArtist ? "The" : "the",
                        SuggestionSource::kDictionaryWord};
    }
    // In a title, a small English word apart between katakana words (ユア・ソング "Your
    // Song", フライ・ミー・トゥ・ザ・ムーン "Fly Me to the Moon"); in an artist's, where it
    // is none a person is named (バンプ・オブ・チキン "of", but アイ・ジョージ).
    std::size_t before = begin;
    while (before > 0 && text[before - 1] == U' ') {
        --before;
    }
    const bool katakana_before = before < begin && before > 0 && IsKatakana(text[before - 1]);
    static constexpr std::u32string_view kNoNames[] = {U"オブ", U"アンド", U"ウィズ", U"フロム",
                                                       U"イズ", U"トゥ",   U"フォー"};
    const bool no_name =
        std::find(std::begin(kNoNames), std::end(kNoNames), run) != std::end(kNoNames);
    if ((kind == NameKind::kTitle || (no_name && katakana_before)) &&
        (katakana_after || katakana_before)) {
        if (auto small = Loanwords::SmallWord(run, begin == 0)) {
            return LoneKana{std::move(*small), SuggestionSource::kDictionaryWord};
        }
    }
    return std::nullopt;
}

bool CreditsANameAfter(std::string_view before) {
    std::string lower;
    for (const char c : before) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    while (!lower.empty() && lower.back() == ' ') {
        lower.pop_back();
    }
    const auto space = lower.find_last_of(" ([");
    const std::string_view last =
        std::string_view(lower).substr(space == std::string::npos ? 0 : space + 1);
    static constexpr std::string_view kCredits[] = {"feat.", "feat",  "ft.",  "featuring", "vs.",
                                                    "vs",    "prod.", "prod", "x"};
    if (std::find(std::begin(kCredits), std::end(kCredits), last) != std::end(kCredits)) {
        return true;
    }
    return last == "&" &&
           (lower.find("feat") != std::string::npos || lower.find("ft.") != std::string::npos);
}

namespace {

// Within quotations ("Kimi no Na wa."), no space after the opening mark or before the
// closing one; nothing where the marks do not pair (12" single).
std::string QuotationsTight(std::string text) {
    if (std::count(text.begin(), text.end(), '"') % 2 != 0) {
        return text;
    }
    std::string tight;
    tight.reserve(text.size());
    bool quoting = false;
    for (const char c : text) {
        if (c == ' ' && quoting && !tight.empty() && tight.back() == '"') {
            continue;
        }
        if (c == '"') {
            if (quoting && !tight.empty() && tight.back() == ' ') {
                tight.pop_back();
            }
            quoting = !quoting;
        }
        tight.push_back(c);
    }
    return tight;
}

}  // namespace

std::string Tidy(std::string_view text) {
    std::string tidy;
    tidy.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) {
            continue;
        }
        tidy.push_back(c);
    }
    tidy = QuotationsTight(std::move(tidy));
    if (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
    }
    // A subtitle between wave dashes at the end stands apart from the title before it
    // (シーソーゲーム～勇敢な恋の歌～ "Seesaw Game ~Yukan na Koi no Uta~").
    const auto open = tidy.size() > 2 && tidy.back() == '~' ? tidy.rfind('~', tidy.size() - 2)
                                                            : std::string::npos;
    if (open != std::string::npos && open > 0 && tidy.find('~') == open && tidy[open - 1] != ' ') {
        tidy.insert(open, 1, ' ');
    }
    return tidy;
}

bool HasAlphanumeric(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace musictidy
