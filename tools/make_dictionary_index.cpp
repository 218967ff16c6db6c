// make-dictionary-index ENAMDICT EDICT KANJIDIC OUT: the index the suggestions read
// (suggest/dictionary_index_format.h), made from the three dictionaries as Debian's
// enamdict, edict and kanjidic packages install them (EUC-JP text, one entry a line).
#include <fcntl.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/unique_fd.h"
#include "suggest/dictionary_index_format.h"
#include "suggest/kana_text.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

namespace format = dictionary_index;

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each line of EUC-JP text as UTF-8; a line the converter rejects is left out.
std::vector<std::string> Utf8Lines(const std::string& euc) {
    iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::vector<std::string> lines;
    std::string out;
    for (std::size_t start = 0; start < euc.size();) {
        std::size_t end = euc.find('\n', start);
        end = end == std::string::npos ? euc.size() : end;
        std::string line = euc.substr(start, end - start);
        start = end + 1;
        out.assign(line.size() * 3 + 4, '\0');
        char* in_at = line.data();
        std::size_t in_left = line.size();
        char* out_at = out.data();
        std::size_t out_left = out.size();
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &in_at, &in_left, &out_at, &out_left) !=
            static_cast<std::size_t>(-1)) {
            lines.emplace_back(out.data(), out.size() - out_left);
        }
    }
    iconv_close(converter);
    return lines;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The text with every (...) and {...} left out, spaces tidied.
std::string WithoutNotes(std::string_view text) {
    std::string plain;
    int depth = 0;
    for (const char c : text) {
        if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && !(c == ' ' && (plain.empty() || plain.back() == ' '))) {
            plain.push_back(c);
        }
    }
    return Trim(plain);
}

// A line split into headword, reading (empty when the headword is kana) and glosses.
struct DictionaryLine {
    std::string headword;
    std::string reading;
    std::vector<std::string> glosses;

    // Whether EDICT marks the entry a common word ("(P)" among its glosses).
    bool Common() const {
        return std::find(glosses.begin(), glosses.end(), "(P)") != glosses.end();
    }
};

std::optional<DictionaryLine> ParseLine(std::string_view line) {
    const auto space = line.find(' ');
    const auto slash = line.find(" /");
    if (space == std::string_view::npos || slash == std::string_view::npos) {
        return std::nullopt;
    }
    DictionaryLine parsed;
    parsed.headword = std::string(line.substr(0, space));
    if (line.substr(space + 1).starts_with('[')) {
        const auto close = line.find(']', space);
        if (close == std::string_view::npos || close > slash) {
            return std::nullopt;
        }
        parsed.reading = std::string(line.substr(space + 2, close - space - 2));
    }
    std::string_view glosses = line.substr(slash + 2);
    while (!glosses.empty()) {
        const auto end = glosses.find('/');
        if (end == std::string_view::npos) {
            break;
        }
        if (end > 0) {
            parsed.glosses.emplace_back(glosses.substr(0, end));
        }
        glosses.remove_prefix(end + 1);
    }
    return parsed;
}

// --- ENAMDICT -------------------------------------------------------------------

struct NameRecord {
    std::string types;
    std::string reading;  // hiragana
    std::string romaji;
    std::uint32_t persons = 0;
    std::uint32_t surnames_read_so = 0;
    std::uint32_t given_names_read_so = 0;
};

// The parts of the text between the separators, one by one.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> each;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        each.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return each;
}

// ENAMDICT's types of an entry ("p,s") one by one.
std::vector<std::string_view> EachType(std::string_view types) {
    return Pieces(types, ',');
}

bool HasType(std::string_view types, std::string_view type) {
    const auto each = EachType(types);
    return std::find(each.begin(), each.end(), type) != each.end();
}

bool IsPersonalType(std::string_view types) {
    for (const std::string_view type : {"h", "s", "g", "m", "f", "u"}) {
        if (HasType(types, type)) {
            return true;
        }
    }
    return false;
}

bool IsSurname(std::string_view types) {
    return HasType(types, "s") || HasType(types, "u");
}

bool IsGivenName(std::string_view types) {
    return HasType(types, "g") || HasType(types, "m") || HasType(types, "f") || HasType(types, "u");
}

using NameTable = std::map<std::string, std::vector<NameRecord>>;

// ENAMDICT writes some long vowels written ー with a hyphen ("Taifu-n" for たいふーん):
// where the reading has one, a hyphen after a vowel is that long vowel, which our
// romaji writes as the vowel alone.
std::string WithoutLongVowelHyphens(std::string romaji, std::string_view reading) {
    if (reading.find("ー") == std::string_view::npos) {
        return romaji;
    }
    std::string plain;
    for (const char c : romaji) {
        const char before =
            plain.empty()
                ? '\0'
                : static_cast<char>(std::tolower(static_cast<unsigned char>(plain.back())));
        if (c == '-' && std::string_view("aeiou").find(before) != std::string_view::npos) {
            continue;
        }
        plain.push_back(c);
    }
    return plain;
}

NameTable ReadNames(const std::vector<std::string>& lines) {
    NameTable names;
    for (const std::string& text : lines) {
        const auto line = ParseLine(text);
        if (!line || line->glosses.empty() || !line->glosses.front().starts_with('(')) {
            continue;
        }
        const std::string& first = line->glosses.front();
        const auto close = first.find(')');
        const std::string types = first.substr(1, close - 1);
        if (close == std::string::npos || !IsPersonalType(types)) {
            continue;
        }
        const std::string romaji = WithoutNotes(first.substr(close + 1));
        if (romaji.empty()) {
            continue;
        }
        const std::string reading =
            HiraganaOf(line->reading.empty() ? line->headword : line->reading);
        names[line->headword].push_back(
            {types, reading, WithoutLongVowelHyphens(romaji, reading), 0, 0, 0});
    }
    return names;
}

// How usual each surname's and given name's reading is: the full names of persons
// that begin with the surname so read, or end with the given name so read.
void CountPersons(NameTable& names) {
    std::vector<std::pair<std::string, std::string>> persons;
    for (const auto& [headword, records] : names) {
        for (const NameRecord& record : records) {
            if (HasType(record.types, "h")) {
                persons.emplace_back(headword, record.reading);
            }
        }
    }
    for (const auto& [headword, reading] : persons) {
        const auto points = CodePointsFromUtf8(headword);
        if (!points) {
            continue;
        }
        for (std::size_t split = 1; split < points->size(); ++split) {
            if (const auto surname = names.find(Utf8FromCodePoints(points->substr(0, split)));
                surname != names.end()) {
                for (NameRecord& family : surname->second) {
                    if (IsSurname(family.types) && reading.size() > family.reading.size() &&
                        reading.starts_with(family.reading)) {
                        ++family.persons;
                    }
                }
            }
            if (const auto given = names.find(Utf8FromCodePoints(points->substr(split)));
                given != names.end()) {
                for (NameRecord& own : given->second) {
                    if (IsGivenName(own.types) && reading.size() > own.reading.size() &&
                        reading.ends_with(own.reading)) {
                        ++own.persons;
                    }
                }
            }
        }
    }
}

// How usual each reading is for a name at all: how many surnames, and how many given
// names, ENAMDICT reads so (まもる is the reading of thirty given names, まもり of fifteen).
void CountNamesReadSo(NameTable& names) {
    std::map<std::string, std::uint32_t> surnames;
    std::map<std::string, std::uint32_t> given_names;
    for (const auto& [headword, records] : names) {
        for (const NameRecord& record : records) {
            surnames[record.reading] += IsSurname(record.types) ? 1 : 0;
            given_names[record.reading] += IsGivenName(record.types) ? 1 : 0;
        }
    }
    for (auto& [headword, records] : names) {
        for (NameRecord& record : records) {
            record.surnames_read_so = surnames[record.reading];
            record.given_names_read_so = given_names[record.reading];
        }
    }
}

// --- EDICT ----------------------------------------------------------------------

bool IsEnglishWords(std::string_view text) {
    if (text.empty() || text.size() > 40 || std::count(text.begin(), text.end(), ' ') > 3) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '\'' || c == '.' || c == '&' || c == '!';
    });
}

// The English a gloss offers: the English of a word made in Japan ("(wasei: dry
// flower)") first, then the gloss without its notes; the source word in another
// language ("(ger: Spitz)", "(dut: glas)") goes to `sources`, tried after all glosses.
void AddCandidates(std::string_view gloss, std::vector<std::string>& candidates,
                   std::vector<std::string>& sources) {
    for (std::size_t open = gloss.find('('); open != std::string_view::npos;
         open = gloss.find('(', open + 1)) {
        const auto colon = gloss.find(": ", open);
        const auto close = gloss.find(')', open);
        if (colon == std::string_view::npos || close == std::string_view::npos || colon > close ||
            colon - open > 8) {
            continue;
        }
        const std::string source = Trim(gloss.substr(colon + 2, close - colon - 2));
        if (IsEnglishWords(source)) {
            (gloss.substr(open + 1, colon - open - 1) == "wasei" ? candidates : sources)
                .push_back(source);
        }
    }
    const std::string plain = WithoutNotes(gloss);
    if (IsEnglishWords(plain)) {
        candidates.push_back(plain);
    }
}

// Foreign names ENAMDICT writes in katakana (マイケル Michael, ハリウッド Hollywood):
// each headword's types ("m", "p,s") and its glosses without their notes, a gloss
// written with none first (シャングリラ "Shangri-La" before "Shangri La (from Lost
// Horizon...)"), then in ENAMDICT's order. The type marks that begin a gloss, "(p)"
// or "(f)", are no note.
struct ForeignName {
    std::vector<std::string> types;
    std::vector<std::string> glosses;
    std::uint32_t persons = 0;  // persons' full names spelling it as the first gloss
};
using ForeignNameTable = std::map<std::string, ForeignName>;

// Adds what is not there yet.
void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(std::move(item));
    }
}

// A foreign person's name as ENAMDICT writes it in katakana, its names apart
// (ジョン・レノン, ジャン＝ミシェル): its names one by one.
std::vector<std::string> NamesApart(std::string_view katakana) {
    std::vector<std::string> names(1);
    const auto points = CodePointsFromUtf8(katakana);
    for (const char32_t c : points ? *points : std::u32string()) {
        if (IsMarkBetweenNames(c)) {
            names.emplace_back();
        } else {
            names.back() += Utf8FromCodePoints(std::u32string(1, c));
        }
    }
    std::erase(names, std::string());
    return names;
}

ForeignNameTable ReadForeignNames(const std::vector<std::string>& lines) {
    ForeignNameTable foreign;
    for (const std::string& text : lines) {
        auto line = ParseLine(text);
        if (!line || !line->reading.empty()) {
            continue;
        }
        // Kept without the marks between the names: a tag may write them or not.
        const auto names = NamesApart(line->headword);
        line->headword.clear();
        for (const std::string& name : names) {
            line->headword += name;
        }
        if (!IsKatakanaWord(line->headword)) {
            continue;
        }
        ForeignName found;
        std::vector<std::string> noted;
        for (std::string_view gloss : line->glosses) {
            if (gloss.starts_with('(') && gloss.find(')') != std::string_view::npos) {
                const auto close = gloss.find(')');
                const std::string_view types = gloss.substr(1, close - 1);
                if (std::all_of(types.begin(), types.end(),
                                [](char c) { return (c >= 'a' && c <= 'z') || c == ','; })) {
                    for (const std::string_view type : EachType(types)) {
                        AddOnce(found.types, std::string(type));
                    }
                    gloss.remove_prefix(close + 1);
                }
            }
            // A long vowel ENAMDICT writes with a hyphen (トータス "To-tasu") is the
            // vowel alone.
            std::string name =
                WithoutLongVowelHyphens(WithoutNotes(gloss), HiraganaOf(line->headword));
            if (IsEnglishWords(name)) {
                (gloss.find('(') == std::string_view::npos ? found.glosses : noted)
                    .push_back(std::move(name));
            }
        }
        found.glosses.insert(found.glosses.end(), noted.begin(), noted.end());
        if (found.glosses.empty()) {
            continue;
        }
        ForeignName& kept = foreign[line->headword];  // a headword may have several lines
        for (std::string& type : found.types) {
            AddOnce(kept.types, std::move(type));
        }
        for (std::string& gloss : found.glosses) {
            AddOnce(kept.glosses, std::move(gloss));
        }
    }
    return foreign;
}

// How persons' full names in ENAMDICT spell each of their names (ジョン・レノン "John
// Lennon", ジョン・ウェイン "John Wayne"): for each name in katakana, its spellings and
// how many persons spell it so. A name's own entry may not have the usual spelling
// first (ジョン "Jon", ポール "Pool").
using SpellingCounts = std::map<std::string, std::map<std::string, std::uint32_t>>;
SpellingCounts SpellingsInFullNames(const std::vector<std::string>& lines) {
    SpellingCounts counts;
    for (const std::string& text : lines) {
        const auto line = ParseLine(text);
        if (!line || !line->reading.empty() || line->glosses.empty() ||
            !line->glosses.front().starts_with("(h)")) {
            continue;
        }
        const auto names = NamesApart(line->headword);
        const std::string full = WithoutNotes(line->glosses.front().substr(3));
        const auto spellings = Pieces(full, ' ');
        if (names.size() < 2 || names.size() != spellings.size() || !IsEnglishWords(full) ||
            !std::all_of(names.begin(), names.end(),
                         [](const std::string& name) { return IsKatakanaWord(name); })) {
            continue;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            ++counts[names[i]][std::string(spellings[i])];
        }
    }
    return counts;
}

// Each name's spellings that several persons' full names use, the most used first,
// before the spellings of its own entry (one person's spelling may be that person's
// own: ビリー "Billie" Jean King); a name with no entry of its own gets one.
void PutUsualSpellingsFirst(ForeignNameTable& foreign, const SpellingCounts& counts) {
    constexpr std::uint32_t kLeastPersons = 2;
    for (const auto& [katakana, spellings] : counts) {
        ForeignName& name = foreign[katakana];
        std::vector<std::pair<std::uint32_t, std::string>> by_count;
        for (const auto& [spelling, count] : spellings) {
            if (count >= kLeastPersons || name.glosses.empty()) {
                by_count.emplace_back(count, spelling);
            }
        }
        std::stable_sort(by_count.begin(), by_count.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> glosses;
        for (auto& [count, spelling] : by_count) {
            AddOnce(glosses, std::move(spelling));
        }
        for (std::string& gloss : name.glosses) {
            AddOnce(glosses, std::move(gloss));
        }
        name.glosses = std::move(glosses);
        name.persons = by_count.empty() ? 0 : by_count.front().first;
    }
}

using LoanwordTable = std::map<std::string, std::vector<std::string>>;

LoanwordTable ReadLoanwords(const std::vector<std::string>& lines) {
    LoanwordTable loanwords;
    for (const std::string& text : lines) {
        const auto line = ParseLine(text);
        // Katakana headwords, and words written otherwise that are read in katakana
        // (拉麺 ラーメン "ramen").
        if (!line) {
            continue;
        }
        const std::string& katakana = line->reading.empty() ? line->headword : line->reading;
        if (!IsKatakanaWord(katakana)) {
            continue;
        }
        // An onomatopoeic or mimetic word (ニャン, ドキドキ) is Japanese: kept as a word,
        // without English, which is a translation of it, not its source.
        const bool mimetic = std::any_of(
            line->glosses.begin(), line->glosses.end(),
            [](const std::string& gloss) { return gloss.find("(on-mim)") != std::string::npos; });
        std::vector<std::string> candidates;
        std::vector<std::string> sources;
        for (const std::string& gloss : line->glosses) {
            if (gloss != "(P)" && !mimetic) {
                AddCandidates(gloss, candidates, sources);
            }
        }
        candidates.insert(candidates.end(), sources.begin(), sources.end());
        if (candidates.empty() && !mimetic) {
            continue;
        }
        std::string record = line->Common() ? "P\t" : "-\t";
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            record += (i == 0 ? "" : "|") + candidates[i];
        }
        loanwords[katakana].push_back(record);
    }
    return loanwords;
}

// Words written with kanji and their readings: 十六夜 いざよい, 古時計 ふるどけい.
using WordTable = std::map<std::string, std::vector<std::string>>;

WordTable ReadWords(const std::vector<std::string>& lines) {
    WordTable words;
    for (const std::string& text : lines) {
        const auto line = ParseLine(text);
        if (!line || line->reading.empty() || !HasKanji(line->headword)) {
            continue;
        }
        std::string record = line->Common() ? "P\t" : "-\t";
        record += HiraganaOf(line->reading);
        std::vector<std::string>& records = words[line->headword];
        if (std::find(records.begin(), records.end(), record) == records.end()) {
            records.push_back(record);
        }
    }
    return words;
}

// Words as they are read, in hiragana: every reading of a word written with kanji
// (気持ち きもち) and every word written in hiragana (ありがとう); "P" where any of
// them is a common word.
using KanaWordTable = std::map<std::string, bool>;

KanaWordTable ReadKanaWords(const std::vector<std::string>& lines) {
    KanaWordTable words;
    for (const std::string& text : lines) {
        const auto line = ParseLine(text);
        if (!line) {
            continue;
        }
        const std::string& hiragana = line->reading.empty() ? line->headword : line->reading;
        if (!IsHiraganaWord(hiragana)) {
            continue;
        }
        words[hiragana] = words[hiragana] || line->Common();
    }
    return words;
}

// --- KANJIDIC -------------------------------------------------------------------

bool IsKana(std::string_view token) {
    const auto points = CodePointsFromUtf8(token);
    return points && !points->empty() &&
           std::all_of(points->begin(), points->end(), [](char32_t c) {
               return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u30A1' && c <= U'\u30FA') ||
                      c == U'ー' || c == U'.' || c == U'-';
           });
}

// Each kanji's readings: "k" Japanese, "w" Japanese with the kana written after the
// kanji (its okurigana mark dropped: とな.える となえる, the reading of 唱える, not of 唱),
// "o" Chinese-derived, "n" read so in names only; prefixes and suffixes (-か) left out.
using KanjiTable = std::map<std::string, std::vector<std::string>>;

KanjiTable ReadKanji(const std::vector<std::string>& lines) {
    KanjiTable kanji;
    for (const std::string& line : lines) {
        std::istringstream tokens(line);
        std::string headword;
        tokens >> headword;
        if (headword.empty() || !HasKanji(headword)) {
            continue;
        }
        std::vector<std::string> records;
        bool in_names = false;
        for (std::string token; tokens >> token;) {
            if (token.starts_with('{')) {
                break;
            }
            if (token == "T1") {
                in_names = true;
            } else if (token.starts_with('T')) {
                break;
            } else if (IsKana(token) && token.find('-') == std::string::npos) {
                const bool katakana = HiraganaOf(token) != token;
                const bool with_ending = token.find('.') != std::string::npos;
                std::string record(1, in_names ? 'n' : katakana ? 'o' : with_ending ? 'w' : 'k');
                record.push_back('\t');
                record += HiraganaOf(token);
                std::erase(record, '.');
                records.push_back(std::move(record));
            }
        }
        if (!records.empty()) {
            kanji[headword] = std::move(records);
        }
    }
    return kanji;
}

// --- the index ------------------------------------------------------------------

struct Table {
    std::vector<std::uint32_t> offsets;
    std::string text;

    void Add(const std::string& key, const std::string& records) {
        offsets.push_back(static_cast<std::uint32_t>(text.size()));
        text += key;
        text += '\0';
        text += records;
    }
};

void PutNumber(std::string& out, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    }
}

// The table's sample: the key of every kSampleStride-th entry.
Table SampleOf(const Table& table) {
    Table sample;
    for (std::size_t i = 0; i < table.offsets.size(); i += format::kSampleStride) {
        const std::string_view text = std::string_view(table.text).substr(table.offsets[i]);
        sample.Add(std::string(text.substr(0, text.find('\0'))), "");
    }
    return sample;
}

std::string IndexBytes(std::vector<Table> tables) {
    for (std::uint32_t i = 0; i < format::kTableCount; ++i) {
        tables.push_back(SampleOf(tables[i]));
    }
    std::string out(format::kMagic);
    out.resize(format::kMagicSize, '\0');
    std::size_t at = out.size() + tables.size() * 16;
    std::string headers;
    std::string bodies;
    for (Table& table : tables) {
        const auto count = static_cast<std::uint32_t>(table.offsets.size());
        table.offsets.push_back(static_cast<std::uint32_t>(table.text.size()));
        PutNumber(headers, count);
        PutNumber(headers, static_cast<std::uint32_t>(at));
        at += table.offsets.size() * 4;
        PutNumber(headers, static_cast<std::uint32_t>(at));
        PutNumber(headers, static_cast<std::uint32_t>(table.text.size()));
        at += table.text.size();
        for (const std::uint32_t offset : table.offsets) {
            PutNumber(bodies, offset);
        }
        bodies += table.text;
    }
    return out + headers + bodies;
}

// The programs map the index and read a few pages of it here and there. What writing
// it left in the page cache the kernel would map in large pieces (2 MiB at a time,
// the whole file after a few look-ups): written out and dropped from the cache
// instead, it is read as it is used. False when it could not be written out.
bool LeftToBeReadAsUsed(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return false;
    }
    const bool written = fdatasync(fd.Get()) == 0;
    posix_fadvise(fd.Get(), 0, 0, POSIX_FADV_DONTNEED);
    return written;
}

int Main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make-dictionary-index ENAMDICT EDICT KANJIDIC OUT\n";
        return 2;
    }
    std::vector<std::string> files;
    for (int i = 1; i <= 3; ++i) {
        auto file = ReadFile(argv[i]);
        if (!file) {
            std::cerr << "make-dictionary-index: cannot read " << argv[i] << "\n";
            return 1;
        }
        files.push_back(std::move(*file));
    }
    const std::vector<std::string> enamdict = Utf8Lines(files[0]);
    NameTable names = ReadNames(enamdict);
    CountPersons(names);
    CountNamesReadSo(names);
    const std::vector<std::string> edict = Utf8Lines(files[1]);
    const LoanwordTable loanwords = ReadLoanwords(edict);
    const WordTable words = ReadWords(edict);
    const KanaWordTable kana_words = ReadKanaWords(edict);
    const KanjiTable kanji = ReadKanji(Utf8Lines(files[2]));
    ForeignNameTable foreign_names = ReadForeignNames(enamdict);
    PutUsualSpellingsFirst(foreign_names, SpellingsInFullNames(enamdict));
    if (names.empty() || loanwords.empty() || words.empty() || kana_words.empty() ||
        kanji.empty() || foreign_names.empty()) {
        std::cerr << "make-dictionary-index: no entries read\n";
        return 1;
    }
    std::vector<Table> tables(format::kTableCount);
    for (const auto& [headword, records] : names) {
        std::string text;
        for (const NameRecord& record : records) {
            text += record.types + "\t" + record.reading + "\t" + record.romaji + "\t" +
                    std::to_string(record.persons) + "\t" +
                    std::to_string(record.surnames_read_so) + "\t" +
                    std::to_string(record.given_names_read_so) + "\n";
        }
        tables[format::kNamesTable].Add(headword, text);
    }
    for (const auto& [headword, records] : loanwords) {
        std::string text;
        for (const std::string& record : records) {
            text += record + "\n";
        }
        tables[format::kLoanwordsTable].Add(headword, text);
    }
    for (const auto& [table, entries] :
         {std::pair{format::kWordsTable, &words}, std::pair{format::kKanjiTable, &kanji}}) {
        for (const auto& [headword, records] : *entries) {
            std::string text;
            for (const std::string& record : records) {
                text += record + "\n";
            }
            tables[table].Add(headword, text);
        }
    }
    for (const auto& [hiragana, common] : kana_words) {
        tables[format::kKanaWordsTable].Add(hiragana, common ? "P\n" : "-\n");
    }
    for (const auto& [katakana, name] : foreign_names) {
        std::string text;
        for (const std::string& type : name.types) {
            text += (text.empty() ? "" : ",") + type;
        }
        text += '\t';
        for (std::size_t i = 0; i < name.glosses.size(); ++i) {
            text += (i == 0 ? "" : "|") + name.glosses[i];
        }
        text += "\t" + std::to_string(name.persons);
        tables[format::kForeignNamesTable].Add(katakana, text + "\n");
    }
    const std::string bytes = IndexBytes(std::move(tables));
    const std::string temporary = std::string(argv[4]) + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || !LeftToBeReadAsUsed(temporary) || std::rename(temporary.c_str(), argv[4]) != 0) {
        std::cerr << "make-dictionary-index: cannot write " << argv[4] << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << "make-dictionary-index: " << names.size() << " names, " << loanwords.size()
              << " loanwords, " << words.size() << " words, " << kana_words.size()
              << " read in kana, " << kanji.size() << " kanji, " << foreign_names.size()
              << " foreign names, " << bytes.size() / 1024 << " KiB\n";
    return 0;
}

}  // namespace
}  // namespace musictidy

int main(int argc, char** argv) {
    return musictidy::Main(argc, argv);
}
