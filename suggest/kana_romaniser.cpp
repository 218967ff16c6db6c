#include "suggest/kana_romaniser.h"

#include <vector>

namespace musictidy {

namespace {

constexpr char32_t kFirstKatakana = U'\u30A1';  // ァ
constexpr char32_t kLastKatakana = U'\u30FA';   // ヺ

// Katakana U+30A1..U+30FA, one syllable each; empty for the marks handled apart.
constexpr const char* kSyllables[] = {
    "a",  "a",  "i",   "i",  "u",  "u",   "e",  "e",   "o",  "o",  "ka", "ga", "ki", "gi", "ku",
    "gu", "ke", "ge",  "ko", "go", "sa",  "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",
    "ta", "da", "chi", "ji", "",   "tsu", "zu", "te",  "de", "to", "do", "na", "ni", "nu", "ne",
    "no", "ha", "ba",  "pa", "hi", "bi",  "pi", "fu",  "bu", "pu", "he", "be", "pe", "ho", "bo",
    "po", "ma", "mi",  "mu", "me", "mo",  "ya", "ya",  "yu", "yu", "yo", "yo", "ra", "ri", "ru",
    "re", "ro", "wa",  "wa", "i",  "e",   "o",  "n",   "vu", "ka", "ke", "va", "vi", "ve", "vo",
};
static_assert(std::size(kSyllables) == kLastKatakana - kFirstKatakana + 1);

constexpr char32_t kSmallTsu = U'ッ';
constexpr char32_t kSyllabicN = U'ン';
constexpr char32_t kProlongedSound = U'ー';

bool IsSmallY(char32_t c) {
    return c == U'ャ' || c == U'ュ' || c == U'ョ';
}

bool IsSmallVowel(char32_t c) {
    return c == U'ァ' || c == U'ィ' || c == U'ゥ' || c == U'ェ' || c == U'ォ';
}

bool IsVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

// A kana and the small kana after it, as one syllable (キャ "kya", ファ "fa",
// ティ "ti"); empty when the two are not read together.
std::string Digraph(char32_t kana, char32_t small) {
    const std::string base = kSyllables[kana - kFirstKatakana];
    const char vowel = kSyllables[small - kFirstKatakana][IsSmallY(small) ? 1 : 0];
    if (IsSmallY(small)) {
        // Loanwords' フュ, テュ, デュ (フューチャー future, デュエット duet).
        if (small == U'ュ' && (kana == U'フ' || kana == U'テ' || kana == U'デ')) {
            return std::string(1, kana == U'フ' ? 'f' : base[0]) + "yu";
        }
        if (base.size() < 2 || base.back() != 'i' || kana == U'イ') {
            return "";
        }
        const std::string stem = base.substr(0, base.size() - 1);
        const bool palatal = stem == "sh" || stem == "ch" || stem == "j";
        return stem + (palatal ? "" : "y") + vowel;
    }
    switch (kana) {
        case U'フ':
            return std::string("f") + vowel;
        case U'ヴ':
            return std::string("v") + vowel;
        case U'ツ':
            return std::string("ts") + vowel;
        case U'ウ':
            return vowel == 'u' || vowel == 'a' ? "" : std::string("w") + vowel;
        case U'シ':
        case U'ジ':
        case U'チ':
            return vowel == 'e' ? base.substr(0, base.size() - 1) + "e" : "";
        case U'テ':
        case U'デ':
            return vowel == 'i' ? base.substr(0, 1) + "i" : "";
        case U'ト':
        case U'ド':
            return vowel == 'u' ? base.substr(0, 1) + "u" : "";
        case U'イ':
            return vowel == 'e' ? "ye" : "";
        case U'ク':
        case U'グ':
            return vowel == 'a' ? base.substr(0, 1) + "wa" : "";
        default:
            return "";
    }
}

bool IsKatakanaSyllable(char32_t c) {
    return c >= kFirstKatakana && c <= kLastKatakana && c != kSmallTsu;
}

}  // namespace

std::u32string KatakanaFromKana(std::u32string_view text) {
    std::u32string katakana(text);
    for (char32_t& c : katakana) {
        if ((c >= U'\u3041' && c <= U'\u3096') || c == U'\u309D' || c == U'\u309E') {
            c += 0x60;
        }
    }
    return katakana;
}

std::optional<std::string> RomaniseKana(std::u32string_view kana) {
    const std::u32string katakana = KatakanaFromKana(kana);
    // One entry per syllable, with ッ, ン and ー as marks resolved afterwards.
    std::vector<std::string> syllables;
    for (std::size_t i = 0; i < katakana.size(); ++i) {
        const char32_t c = katakana[i];
        if (c == kSmallTsu) {
            syllables.emplace_back("Q");
        } else if (c == kSyllabicN) {
            syllables.emplace_back("N");
        } else if (c == kProlongedSound) {
            continue;
        } else if (IsKatakanaSyllable(c)) {
            if (i + 1 < katakana.size() &&
                (IsSmallY(katakana[i + 1]) || IsSmallVowel(katakana[i + 1]))) {
                if (std::string digraph = Digraph(c, katakana[i + 1]); !digraph.empty()) {
                    syllables.push_back(std::move(digraph));
                    ++i;
                    continue;
                }
            }
            syllables.emplace_back(kSyllables[c - kFirstKatakana]);
        } else {
            return std::nullopt;
        }
    }
    std::string romaji;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const std::string* next = nullptr;
        for (std::size_t k = i + 1; k < syllables.size() && next == nullptr; ++k) {
            if (syllables[k] != "Q") {
                next = &syllables[k];
            }
        }
        if (syllables[i] == "Q") {
            if (next != nullptr && *next != "N" && !IsVowel(next->front())) {
                romaji += next->starts_with("ch") ? 't' : next->front();
            }
        } else if (syllables[i] == "N") {
            romaji += 'n';
            if (next != nullptr && *next != "N" &&
                (IsVowel(next->front()) || next->front() == 'y')) {
                romaji += '\'';
            }
        } else {
            romaji += syllables[i];
        }
    }
    return romaji;
}

}  // namespace musictidy
