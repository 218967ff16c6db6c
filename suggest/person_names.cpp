#include "suggest/person_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <span>

#include "suggest/dictionary_words.h"
#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "suggest/loanwords.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// How much likelier a split and reading of a name must be than the next other one
// to count as clear: about seven times as many persons reading it so.
constexpr double kCloseNameScore = 2.0;

// How much a reading many names share (まもる, thirty given names) counts over a rare
// one (まもり, fifteen), where no more is known of either.
constexpr double kUsualReadingWeight = 0.3;
double Usual(std::uint32_t names_read_so) {
    return kUsualReadingWeight * std::log1p(static_cast<double>(names_read_so));
}

// MeCab's words that make up the part of the name from `begin` to `end` (bytes);
// nothing when a word crosses its ends.
std::optional<std::span<const Morpheme>> WordsSpanning(const std::vector<Morpheme>& analysed,
                                                       std::size_t begin, std::size_t end) {
    std::size_t at = 0;
    std::size_t first = analysed.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < analysed.size(); ++i) {
        const std::size_t next = at + analysed[i].surface.size();
        if (at >= begin && next <= end) {
            first = std::min(first, i);
            ++count;
        } else if (at < end && next > begin) {
            return std::nullopt;  // a word across the boundary
        }
        at = next;
    }
    return std::span<const Morpheme>(analysed).subspan(std::min(first, analysed.size()), count);
}

// MeCab's reading of the part of the name from `begin` to `end` (bytes), when its
// words divide the name there and it reads them as names (names_only) ; empty
// otherwise.
std::string AnalysedReading(const std::vector<Morpheme>& analysed, std::size_t begin,
                            std::size_t end, bool names_only) {
    const auto words = WordsSpanning(analysed, begin, end);
    std::string reading;
    for (const Morpheme& morpheme : words ? *words : std::span<const Morpheme>()) {
        if (morpheme.reading.empty() || (names_only && morpheme.name_part.empty())) {
            return {};
        }
        reading += morpheme.reading;
    }
    return HiraganaOf(reading);
}

// How many sounds a reading (hiragana) has: a small ya, yu, yo or vowel belongs to
// the kana before it. A given name of one sound is no person's (希 is Nozomi, not the
// ki ENAMDICT counts in 真希 and 早希).
std::size_t Morae(std::string_view hiragana) {
    static constexpr std::u32string_view kSmall = U"ゃゅょぁぃぅぇぉゎ";
    const auto points = CodePointsFromUtf8(hiragana);
    return points ? static_cast<std::size_t>(
                        std::count_if(points->begin(), points->end(),
                                      [](char32_t c) { return kSmall.find(c) == kSmall.npos; }))
                  : 0;
}

// ENAMDICT writes some long vowels with macrons or circumflexes ("Tarō"): the vowel
// alone, as our romaji writes a long vowel.
std::string WithoutMacrons(std::string_view romaji) {
    static constexpr struct {
        std::string_view marked;
        char vowel;
    } kVowels[] = {{"\u0101", 'a'}, {"\u0113", 'e'}, {"\u012B", 'i'}, {"\u014D", 'o'},
                   {"\u016B", 'u'}, {"\u0100", 'A'}, {"\u0112", 'E'}, {"\u012A", 'I'},
                   {"\u014C", 'O'}, {"\u016A", 'U'}, {"\u00E2", 'a'}, {"\u00EA", 'e'},
                   {"\u00EE", 'i'}, {"\u00F4", 'o'}, {"\u00FB", 'u'}};
    std::string plain;
    plain.reserve(romaji.size());
    for (std::size_t i = 0; i < romaji.size();) {
        const auto* vowel =
            std::find_if(std::begin(kVowels), std::end(kVowels),
                         [&](const auto& v) { return romaji.substr(i).starts_with(v.marked); });
        if (vowel != std::end(kVowels)) {
            plain.push_back(vowel->vowel);
            i += vowel->marked.size();
        } else {
            plain.push_back(romaji[i++]);
        }
    }
    return plain;
}

// Whether ENAMDICT's romaji can be written in ASCII (its macrons dropped).
bool IsAsciiText(std::string_view text) {
    const std::string plain = WithoutMacrons(text);
    for (const char c : plain) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\t') {
            return false;
        }
    }
    return !plain.empty();
}

// How likely a reading is: persons who read it so, MeCab reading it so as a name
// (`mecab`), or as a word on its own (`alone`: 風 kaze, not the suffix fu), and how
// many names are read so; below 0 where nothing says it is used at all.
double Likelihood(const NameReading& reading, std::uint32_t names_read_so, std::string_view mecab,
                  std::string_view alone) {
    const bool agrees = !mecab.empty() && reading.reading == mecab;
    const bool agrees_alone = !alone.empty() && reading.reading == alone;
    if (reading.persons == 0 && !agrees && !agrees_alone) {
        return -1.0;
    }
    return std::log1p(static_cast<double>(reading.persons)) + (agrees ? 1.5 : 0.0) +
           (agrees_alone ? 1.0 : 0.0) + Usual(names_read_so);
}

// The likeliest of a name's splits and readings, and the likeliest other romaji.
struct SplitRanking {
    struct Scored {
        double score = 0;
        std::string romaji;
    };
    std::optional<Scored> best;
    std::optional<Scored> runner_up;

    void Add(double score, std::string romaji) {
        Scored scored{score, std::move(romaji)};
        if (!best || scored.score > best->score) {
            if (best && best->romaji != scored.romaji) {
                runner_up = std::move(best);
            }
            best = std::move(scored);
        } else if (scored.romaji != best->romaji &&
                   (!runner_up || scored.score > runner_up->score)) {
            runner_up = std::move(scored);
        }
    }
    // The best, with the other where it was nearly as likely; `guess`: no reading of
    // it is known to be used.
    PersonNames::Choice Chosen(bool guess) const {
        const bool close = runner_up && best->score - runner_up->score < kCloseNameScore;
        return {best->romaji, close ? runner_up->romaji : "", guess};
    }
};

}  // namespace

std::string NameRomaji(std::string_view marked_romaji) {
    const std::string plain = WithoutMacrons(marked_romaji);
    const std::string_view enamdict_romaji = plain;
    std::string out;
    for (std::size_t i = 0; i < enamdict_romaji.size(); ++i) {
        const char c = enamdict_romaji[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char next = i + 1 < enamdict_romaji.size() ? enamdict_romaji[i + 1] : '\0';
        const char after = i + 2 < enamdict_romaji.size() ? enamdict_romaji[i + 2] : '\0';
        const bool after_ts =
            i >= 2 && std::tolower(static_cast<unsigned char>(enamdict_romaji[i - 2])) == 't' &&
            enamdict_romaji[i - 1] == 's';
        // づ is zu, not ENAMDICT's dzu now and then (シヅ子 Shizuko, not Shidzuko).
        if (lower == 'd' && next == 'z' && after == 'u') {
            out.push_back(c == 'D' ? 'Z' : 'z');
            ++i;
            continue;
        }
        // ou, oo and uu are one long vowel; but the ou of Inoue (no + ue), the uu of
        // Matsuura (tsu + ura) and the oo ending a name (Motoo, moto + o: the o of 央, 夫
        // or 雄 read alone) are two.
        const bool ends_name = after == '\0' || after == ' ';
        if ((lower == 'o' && (next == 'u' || (next == 'o' && !ends_name)) &&
             !(next == 'u' && after == 'e')) ||
            (lower == 'u' && next == 'u' && !after_ts)) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::optional<PersonNames::Choice> PersonNames::FullName(
    std::string_view name, const std::vector<Morpheme>& analysed) const {
    // A foreign person in katakana as ENAMDICT spells the name: no romaji of ours.
    if (IsKatakanaWord(name)) {
        const ForeignNameEntry foreign = index_.ForeignName(name);
        return foreign.IsPerson() && !foreign.names.empty()
                   ? std::optional(Choice{std::string(foreign.names.front()), {}})
                   : std::nullopt;
    }
    const std::string mecab = AnalysedReading(analysed, 0, name.size(), false);
    // A person's entry that also names the person's sex is the more carefully made
    // one (浜崎あゆみ: はまさき "f,h" before はまざき "h"); then MeCab's reading.
    const auto weight = [&mecab](const NameReading& reading) {
        return (reading.Is("f") || reading.Is("m") ? 2 : 0) + (reading.reading == mecab ? 1 : 0);
    };
    std::optional<NameReading> chosen;
    std::optional<NameReading> as_likely;  // another reading of the same weight
    const auto readings = index_.Names(name);
    for (const NameReading& reading : readings) {
        if (!reading.Is("h") || !IsAsciiText(reading.romaji)) {
            continue;
        }
        if (!chosen || weight(reading) > weight(*chosen)) {
            chosen = reading;
            as_likely.reset();
        } else if (weight(reading) == weight(*chosen) &&
                   NameRomaji(reading.romaji) != NameRomaji(chosen->romaji)) {
            as_likely = reading;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    // Where ENAMDICT has the person twice, read two ways, and only MeCab's reading
    // tells them apart, the other is nearly as likely (山崎ハコ Yamazaki or Yamasaki).
    if (!as_likely && !chosen->Is("f") && !chosen->Is("m")) {
        for (const NameReading& reading : readings) {
            if (reading.Is("h") && IsAsciiText(reading.romaji) &&
                weight(reading) + 1 >= weight(*chosen) &&
                NameRomaji(reading.romaji) != NameRomaji(chosen->romaji)) {
                as_likely = reading;
                break;
            }
        }
    }
    return Choice{
        WithEnglishEnding(name, chosen->reading, FamilyNameFirst(name, NameRomaji(chosen->romaji))),
        as_likely ? FamilyNameFirst(name, NameRomaji(as_likely->romaji)) : ""};
}

std::string PersonNames::WithEnglishEnding(std::string_view name, std::string_view reading,
                                           std::string romaji) const {
    const auto points = CodePointsFromUtf8(name);
    const auto space = romaji.find(' ');
    if (!points ||
        (space != std::string::npos && romaji.find(' ', space + 1) != std::string::npos)) {
        return romaji;
    }
    std::size_t start = points->size();
    while (start > 0 && IsKatakana((*points)[start - 1])) {
        --start;
    }
    const std::u32string_view ending = std::u32string_view(*points).substr(start);
    if (start == 0 || ending.empty() || !IsCommonLoanword(ending)) {
        return romaji;
    }
    const auto english = Loanwords(index_).English(ending);
    if (!english) {
        return romaji;
    }
    // A surname and a given name: the given name's romaji is replaced.
    if (space != std::string::npos) {
        return romaji.substr(0, space + 1) + *english;
    }
    // One word: the reading before the katakana, then the English.
    const auto read = CodePointsFromUtf8(reading);
    const std::u32string kana = read ? KatakanaFromKana(*read) : std::u32string();
    if (!std::u32string_view(kana).ends_with(ending)) {
        return romaji;
    }
    const auto head = RomaniseKana(
        SpokenKatakana(std::u32string_view(kana).substr(0, kana.size() - ending.size())));
    if (!head || head->empty()) {
        return romaji;
    }
    std::string written = *head;
    written[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(written[0])));
    return written + " " + *english;
}

std::optional<std::string> PersonNames::WithReading(std::u32string_view name,
                                                    std::string_view reading) const {
    const std::string whole = Utf8FromCodePoints(name);
    for (const NameReading& entry : index_.Names(whole)) {
        if (entry.Is("h") && entry.reading == reading && IsAsciiText(entry.romaji)) {
            return FamilyNameFirst(whole, NameRomaji(entry.romaji));
        }
    }
    // Of the splits whose readings make up the reading (鈴 すず and 木太郎 きたろう as well
    // as 鈴木 すずき and 太郎 たろう), the one more persons are named by.
    std::optional<std::string> best;
    double best_score = -1;
    for (std::size_t split = 1; split < name.size(); ++split) {
        const auto family = index_.Names(Utf8FromCodePoints(name.substr(0, split)));
        const auto own = index_.Names(Utf8FromCodePoints(name.substr(split)));
        for (const NameReading& s : family) {
            if (!s.IsSurname() || !reading.starts_with(s.reading) || !IsAsciiText(s.romaji)) {
                continue;
            }
            for (const NameReading& g : own) {
                if (!g.IsGivenName() || !IsAsciiText(g.romaji) ||
                    reading.substr(s.reading.size()) != g.reading) {
                    continue;
                }
                const double score = std::log1p(static_cast<double>(s.persons)) +
                                     std::log1p(static_cast<double>(g.persons));
                if (score > best_score) {
                    best_score = score;
                    best = NameRomaji(s.romaji) + " " + NameRomaji(g.romaji);
                }
            }
        }
    }
    return best;
}

std::string PersonNames::FamilyNameFirst(std::string_view name, const std::string& romaji) const {
    const auto space = romaji.find(' ');
    if (space == std::string::npos || romaji.find(' ', space + 1) != std::string::npos) {
        return romaji;
    }
    const std::string first = romaji.substr(0, space);
    const std::string last = romaji.substr(space + 1);
    const auto points = CodePointsFromUtf8(name);
    if (!points) {
        return romaji;
    }
    // Some entries give the given name first (Haruomi Hosono): the name's first
    // letters, read as a surname, tell.
    bool first_is_surname = false;
    bool last_is_surname = false;
    for (std::size_t split = 1; split < points->size(); ++split) {
        for (const NameReading& reading :
             index_.Names(Utf8FromCodePoints(points->substr(0, split)))) {
            if (reading.IsSurname()) {
                first_is_surname = first_is_surname || NameRomaji(reading.romaji) == first;
                last_is_surname = last_is_surname || NameRomaji(reading.romaji) == last;
            }
        }
    }
    return last_is_surname && !first_is_surname ? last + " " + first : romaji;
}

bool PersonNames::IsCommonLoanword(std::u32string_view word) const {
    const std::string text = Utf8FromCodePoints(word);
    if (!IsKatakanaWord(text) ||
        (word.size() <= kLongestKatakanaGivenName && index_.ForeignName(text).IsGivenName())) {
        return false;
    }
    const auto entries = index_.Loanwords(text);
    return std::any_of(entries.begin(), entries.end(),
                       [](const LoanwordEntry& entry) { return entry.common; });
}

std::optional<PersonNames::Choice> PersonNames::SurnameAndGivenName(
    std::u32string_view name, const std::vector<Morpheme>& analysed) const {
    // A name in katakana is a foreign one, its names spelled as foreign names are
    // (エルトンジョン Elton John), not Japanese names' romaji; and one ENAMDICT has
    // whole (ヒューストン Houston) is no two names (ヒュー, ストン).
    if (IsKatakanaWord(Utf8FromCodePoints(name))) {
        return ForeignNames(name);
    }
    return Split(name, analysed);
}

std::optional<PersonNames::Choice> PersonNames::GivenNameAlone(
    std::u32string_view name, const std::vector<Morpheme>& analysed) const {
    // Three kanji are a given name alone (友梨奈 Yurina, 喜多郎 Kitaro) only where MeCab
    // does not read a surname and a given name in them (原由子 Hara Yuko).
    constexpr std::size_t kLongestGivenNameAlone = 3;
    const auto surname_then_given = std::adjacent_find(
        analysed.begin(), analysed.end(), [](const Morpheme& a, const Morpheme& b) {
            return a.name_part == "姓" && b.name_part == "名";
        });
    if (name.empty() || name.size() > kLongestGivenNameAlone ||
        !std::all_of(name.begin(), name.end(), IsKanji) ||
        (name.size() == kLongestGivenNameAlone && surname_then_given != analysed.end())) {
        return std::nullopt;
    }
    const std::string text = Utf8FromCodePoints(name);
    const std::string mecab = AnalysedReading(analysed, 0, text.size(), true);
    SplitRanking ranking;
    bool used = false;  // a reading some person is known to use
    for (const NameReading& g : index_.Names(text)) {
        if (!(g.Is("g") || g.Is("m") || g.Is("f")) || !IsAsciiText(g.romaji) ||
            Morae(g.reading) < 2) {
            continue;
        }
        const double score = Likelihood(g, g.given_names_read_so, mecab, {});
        used = used || score >= 0;
        ranking.Add(score < 0 ? Usual(g.given_names_read_so) : score, NameRomaji(g.romaji));
    }
    return ranking.best ? std::optional(ranking.Chosen(!used)) : std::nullopt;
}

std::optional<PersonNames::Choice> PersonNames::ForeignNames(std::u32string_view name) const {
    const Loanwords loanwords(index_);
    if (!index_.ForeignName(Utf8FromCodePoints(name)).names.empty()) {
        return std::nullopt;
    }
    std::optional<Choice> chosen;
    // Divided where both parts are names ENAMDICT has, each then spelled as a name
    // standing apart would be (ブラウン Brown, the word, before the name Braun).
    for (std::size_t split = 2; split + 2 <= name.size(); ++split) {
        const auto first = name.substr(0, split);
        const auto last = name.substr(split);
        if (!loanwords.ForeignName(first, false) || !loanwords.ForeignName(last, false)) {
            continue;
        }
        const auto first_spelled = loanwords.English(first, NameKind::kArtist);
        const auto last_spelled = loanwords.English(last, NameKind::kArtist);
        if (!first_spelled || !last_spelled) {
            continue;
        }
        std::string names = *first_spelled + " " + *last_spelled;
        if (!chosen) {
            chosen = Choice{std::move(names), {}};
        } else if (chosen->alternative.empty()) {
            chosen->alternative = std::move(names);  // divided another way as well
        }
    }
    return chosen;
}

std::optional<PersonNames::Choice> PersonNames::Split(std::u32string_view name,
                                                      const std::vector<Morpheme>& analysed) const {
    // The splits by readings persons are known to use; apart, those by a surname's
    // reading no one is known to use, where MeCab reads the surname in pieces.
    SplitRanking known;
    SplitRanking in_pieces;
    for (std::size_t split = 1; split < name.size(); ++split) {
        const std::string surname = Utf8FromCodePoints(name.substr(0, split));
        const std::string given = Utf8FromCodePoints(name.substr(split));
        const std::size_t split_byte = surname.size();
        const auto family = index_.Names(surname);
        const auto own = index_.Names(given);
        if (family.empty() || own.empty() || IsCommonLoanword(name.substr(split))) {
            continue;
        }
        const std::string mecab_surname = AnalysedReading(analysed, 0, split_byte, true);
        const std::string mecab_given =
            AnalysedReading(analysed, split_byte, split_byte + given.size(), true);
        // MeCab only where the dictionary has both parts.
        const std::string given_alone = HiraganaOf(reading_alone_(given));
        const auto surname_words = WordsSpanning(analysed, 0, split_byte);
        const bool surname_in_pieces = split >= 2 && surname_words && surname_words->size() > 1;
        const auto given_words = WordsSpanning(analysed, split_byte, split_byte + given.size());
        const bool given_in_pieces =
            name.size() - split >= 2 && given_words && given_words->size() > 1 &&
            std::all_of(given_words->begin(), given_words->end(),
                        [](const Morpheme& m) { return !m.name_part.empty(); });
        for (const NameReading& s : family) {
            double s_score = Likelihood(s, s.surnames_read_so, mecab_surname, {});
            // A surname ENAMDICT has, of several kanji MeCab reads one by one (上白石 as
            // 上 and 白石): its reading is better than MeCab's pieces.
            const bool guessed = s_score < 0 && surname_in_pieces;
            if (guessed) {
                s_score = Usual(s.surnames_read_so);
            }
            if (!s.IsSurname() || s_score < 0 || !IsAsciiText(s.romaji)) {
                continue;
            }
            for (const NameReading& g : own) {
                double g_score = Likelihood(g, g.given_names_read_so, mecab_given, given_alone);
                // A given name ENAMDICT has as one, where MeCab has no word for it (花菜
                // read as 花 and the vegetable 菜): one of its readings, the first
                // listed, is better than MeCab's pieces. So too, as a guess, where MeCab
                // reads it as two names no person is known to bear together (友梨奈 as
                // 友 and 梨奈: yurina, not tomo rina).
                const bool rescued = g_score < 0 && (mecab_given.empty() || given_in_pieces) &&
                                     (s.persons > 0 || guessed) &&
                                     (g.Is("g") || g.Is("m") || g.Is("f"));
                if (rescued) {
                    g_score = Usual(g.given_names_read_so);
                }
                if (!g.IsGivenName() || g_score < 0 || !IsAsciiText(g.romaji) ||
                    Morae(g.reading) < 2) {
                    continue;
                }
                (guessed || (rescued && !mecab_given.empty()) ? in_pieces : known)
                    .Add(s_score + g_score, NameRomaji(s.romaji) + " " + NameRomaji(g.romaji));
            }
        }
    }
    if (known.best) {
        return known.Chosen(false);
    }
    return in_pieces.best ? std::optional(in_pieces.Chosen(true)) : std::nullopt;
}

}  // namespace musictidy
