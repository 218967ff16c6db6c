#include "suggest/loanword_sound.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace musictidy {

namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

std::string LowerLetters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else if (!letters.empty() && letters.back() != ' ') {
            letters.push_back(' ');
        }
    }
    return letters;
}

// One consonant a Japanese ear tells apart from the others.
char Heard(char c) {
    switch (c) {
        case 'l':
            return 'r';
        case 'v':
            return 'b';
        case 'f':
            return 'h';
        case 'm':
            return 'n';
        case 'z':
            return 's';
        case 'q':
            return 'k';
        default:
            return c;
    }
}

// English th, which Japanese writes as s (スリル thrill), or as t where the word came
// through German (テーマ Thema, theme; カトリック Catholic).
constexpr char kTh = 'T';
// The small ッ before a doubled consonant, which stands for whatever consonant English
// has there (グッバイ goodbye: the d of good) or for none (バック back).
constexpr char kDoubled = '*';

void Push(std::string& consonants, char c) {
    if (consonants.empty()) {
        consonants.push_back(c);
        return;
    }
    // th beside s or t is heard as that one (southpaw, synthesizer).
    char& last = consonants.back();
    if (last == kTh && (c == 's' || c == 't')) {
        last = c;
    } else if (last != c && !(c == kTh && (last == 's' || last == 't'))) {
        consonants.push_back(c);
    }
}

// The consonants of one English word.
void AddEnglishWord(std::string_view w, std::string& out) {
    const auto at = [&w](std::size_t i) { return i < w.size() ? w[i] : '\0'; };
    const auto vowel_at = [&](std::size_t i) { return IsVowel(at(i)) || at(i) == 'y'; };
    for (std::size_t i = 0; i < w.size();) {
        const std::string_view rest = w.substr(i);
        const char c = w[i];
        if (rest.starts_with("tion") || rest.starts_with("sion")) {
            Push(out, 's');
            Push(out, 'n');
            i += 4;
        } else if (i > 0 && (rest == "ture" || rest == "tures")) {
            Push(out, 'c');  // "culture" is karuchaa, "picture" pikuchaa
            i += 4;
        } else if (rest.starts_with("tch") || rest.starts_with("dge")) {
            Push(out, rest[0] == 't' ? 'c' : 'j');
            i += 3;
        } else if (rest.starts_with("chr") || rest.starts_with("ck")) {
            Push(out, 'k');
            i += 2;
        } else if (rest.starts_with("ch")) {
            Push(out, 'c');
            i += 2;
        } else if (rest.starts_with("sh")) {
            Push(out, 's');
            i += 2;
        } else if (rest.starts_with("th")) {
            Push(out, kTh);
            i += 2;
        } else if (rest.starts_with("wh")) {
            Push(out, 'h');  // "white" is howaito
            Push(out, 'w');
            i += 2;
        } else if (rest.starts_with("ph")) {
            Push(out, 'h');
            i += 2;
        } else if (rest.starts_with("gn") && !vowel_at(i + 2)) {
            Push(out, 'n');  // the g unheard: "sign" is sain, "design" dezain
            i += 2;
        } else if (rest.starts_with("gh")) {
            i += 2;
        } else if (rest.starts_with("ts") || rest.starts_with("tz")) {
            Push(out, 't');
            i += 2;
        } else if (i == 0 && (rest.starts_with("kn") || rest.starts_with("wr"))) {
            ++i;
        } else if (i == 0 && (rest.starts_with("honest") || rest.starts_with("honou") ||
                              rest.starts_with("honor") || rest.starts_with("heir"))) {
            ++i;  // the h unheard: "honest" is onesuto, "heir" ea
        } else if (i == 0 && (rest.starts_with("hour") || rest.starts_with("our"))) {
            Push(out, 'w');  // "hour" and "our" are awaa, as "power" is pawaa
            i += c == 'h' ? 4 : 3;
        } else if (i == 0 && c == 'u' && !vowel_at(1) && vowel_at(2)) {
            Push(out, 'y');  // "unicorn" is yunikoon, "use" yuusu; "under" is andaa
            ++i;
        } else if (c == 'x') {
            Push(out, 'k');
            Push(out, 's');
            ++i;
        } else if (c == 'c') {
            Push(out, (at(i + 1) == 'e' || at(i + 1) == 'i' || at(i + 1) == 'y') ? 's' : 'k');
            ++i;
        } else if (c == 'g' && (at(i + 1) == 'e' || at(i + 1) == 'i' || at(i + 1) == 'y')) {
            Push(out, 'j');
            ++i;
        } else if (c == 'y') {
            // "yellow" is iero, "year" iya: y before e and i is unheard.
            if (i == 0 && IsVowel(at(1)) && at(1) != 'e' && at(1) != 'i') {
                Push(out, 'y');
            }
            ++i;
        } else if (c == 'w' && i > 0 && !vowel_at(i - 1)) {
            ++i;  // "sweet" is suito, "twin" tsuin
        } else if (c == 'w' || c == 'h') {
            if (IsVowel(at(i + 1)) && (i == 0 || c == 'w' || IsVowel(at(i - 1)))) {
                Push(out, c);
            }
            ++i;
        } else if (c == 'r' && i > 0 && vowel_at(i - 1) &&
                   (!vowel_at(i + 1) || rest == "re" || rest == "res")) {
            ++i;  // unheard: "flower" is furawa, "world" waarudo, "fire" faia
        } else if (IsVowel(c)) {
            ++i;
        } else {
            Push(out, Heard(c));
            ++i;
        }
    }
}

// Consonants that Japanese writes for one another: チュ for "tu" (tulip), ジ for
// "d" (radio), voiced for voiceless, s or t for th; a g English spelling leaves
// soft or hard ("giant", but "girl", "gift"), and a ch hard (chorus).
double ChangeCost(char a, char b) {
    if (a == b || a == kDoubled || b == kDoubled) {
        return 0;
    }
    const auto pair = [a, b](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair(kTh, 's') || pair(kTh, 't')) {
        return 0;
    }
    return pair('t', 'c') || pair('d', 'j') || pair('k', 'g') || pair('p', 'b') || pair('t', 'd') ||
                   pair('s', 'c') || pair('s', 'j') || pair('g', 'j') || pair('k', 'c')
               ? 0.5
               : 1;
}

// The cost of leaving out one consonant the katakana has: none for the mark of a
// doubled one.
double DropCost(char heard) {
    return heard == kDoubled ? 0 : 1;
}

// How far the consonants heard in the katakana are from those written in English.
double EditDistance(std::string_view heard, std::string_view written) {
    std::vector<double> row(written.size() + 1);
    for (std::size_t j = 0; j <= written.size(); ++j) {
        row[j] = static_cast<double>(j);
    }
    for (std::size_t i = 1; i <= heard.size(); ++i) {
        double diagonal = row[0];
        row[0] += DropCost(heard[i - 1]);
        for (std::size_t j = 1; j <= written.size(); ++j) {
            const double above = row[j];
            row[j] = std::min({row[j] + DropCost(heard[i - 1]), row[j - 1] + 1,
                               diagonal + ChangeCost(heard[i - 1], written[j - 1])});
            diagonal = above;
        }
    }
    return row[written.size()];
}

}  // namespace

std::string EnglishConsonants(std::string_view english) {
    const std::string letters = LowerLetters(english);
    std::string consonants;
    for (std::size_t start = 0; start < letters.size();) {
        auto end = letters.find(' ', start);
        end = end == std::string::npos ? letters.size() : end;
        AddEnglishWord(std::string_view(letters).substr(start, end - start), consonants);
        start = end + 1;
    }
    return consonants;
}

std::string RomajiConsonants(std::string_view romaji) {
    // The n' before a vowel (キッチンウエア kitchin'uea) is within the word: no word
    // begins after it.
    std::string within(romaji);
    for (std::size_t at = within.find('\''); at != std::string::npos; at = within.find('\'', at)) {
        if (at + 1 < within.size() && IsVowel(within[at + 1])) {
            within.erase(at, 1);
        } else {
            ++at;
        }
    }
    const std::string letters = LowerLetters(within);
    std::string consonants;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        const std::string_view rest = std::string_view(letters).substr(i);
        if (rest.starts_with("tch")) {
            // ッチ: the doubled ch of "match", "switch", one consonant
            Push(consonants, 'c');
            i += 2;
        } else if (rest.starts_with("sh") || rest.starts_with("ch") || rest.starts_with("ts")) {
            Push(consonants, c == 'c' ? 'c' : c == 's' ? 's' : 't');
            ++i;
        } else if (c == 'u' && (i == 0 || letters[i - 1] == ' ') && i + 1 < letters.size() &&
                   (letters[i + 1] == 'i' || letters[i + 1] == 'e' || letters[i + 1] == 'o')) {
            // ウイ, ウエ, ウオ beginning a word: the older spellings of wi, we, wo (ウイング
            // wing, ウエスト west, ウオッチ watch).
            Push(consonants, 'w');
        } else if (!IsVowel(c) && c != ' ' && c != 'n' && i + 1 < letters.size() &&
                   letters[i + 1] == c) {
            // ッ: the consonant itself follows, and is heard once where it was just
            // heard (クッキー cookie).
            if (consonants.empty() || consonants.back() != Heard(c)) {
                Push(consonants, kDoubled);
            }
        } else if (c == 'y' && i > 0 && !IsVowel(letters[i - 1]) && letters[i - 1] != ' ') {
            // kya, ryu: the y belongs to the consonant before it
        } else if (!IsVowel(c) && c != ' ') {
            Push(consonants, Heard(c));
        }
    }
    return consonants;
}

double LoanwordSoundMatch(std::string_view romaji, std::string_view english) {
    const std::string heard = RomajiConsonants(romaji);
    const std::string written = EnglishConsonants(english);
    const auto doubled = static_cast<std::size_t>(std::count(heard.begin(), heard.end(), kDoubled));
    const std::size_t longer = std::max(heard.size() - doubled, written.size());
    if (longer == 0) {
        return 0;
    }
    return 1.0 - EditDistance(heard, written) / static_cast<double>(longer);
}

}  // namespace musictidy
