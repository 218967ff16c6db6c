#include "suggest/english_name_suggester.h"

#include <algorithm>
#include <cctype>

#include "suggest/dictionary_words.h"
#include "suggest/kana_phrase.h"
#include "suggest/kana_text.h"
#include "suggest/kanji_variants.h"
#include "suggest/known_artist_names.h"
#include "suggest/known_song_titles.h"
#include "suggest/loanwords.h"
#include "suggest/number_reading.h"
#include "suggest/person_names.h"
#include "suggest/reading_guess.h"
#include "suggest/romaji_spacing.h"
#include "suggest/text_folding.h"
#include "text/ascii_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// Whether MeCab's words from `begin` to `end` are each of two kana at most: the sounds
// of one word it does not know, not the words of a compound.
bool IsCutIntoSounds(const std::vector<Morpheme>& morphemes, std::size_t begin, std::size_t end) {
    return std::all_of(morphemes.begin() + static_cast<std::ptrdiff_t>(begin),
                       morphemes.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const Morpheme& word) {
                           const auto points = CodePointsFromUtf8(word.surface);
                           return points && points->size() <= 2;
                       });
}

// A filler (え, あの) after other words is the dictionary making do with a word it
// lacks: 天城越え read as 天城, 越 and the filler え. So is one at the start of words
// that go on from others (と after 三億年 in 三億年と一夜物語 is the particle).
bool HasStrayFiller(const std::vector<Morpheme>& morphemes, bool starts_text) {
    const std::size_t first = morphemes.empty() || !starts_text ? 0 : 1;
    return std::any_of(morphemes.begin() + static_cast<std::ptrdiff_t>(first), morphemes.end(),
                       [](const Morpheme& m) { return m.part_of_speech == "フィラー"; });
}

// How many readings of a text to look through for one without a stray filler.
constexpr std::size_t kReadingsToTry = 5;

// Whether MeCab reads a part of the text as a person's name.
bool ReadsAsPersonsName(const std::vector<Morpheme>& morphemes) {
    return std::any_of(morphemes.begin(), morphemes.end(),
                       [](const Morpheme& m) { return !m.name_part.empty(); });
}

// Kanji, then a given name in hiragana (三山ひろし, 石川さゆり): the shape of a singer's
// name, whatever words MeCab makes of it (三山 as three mountains, ひろし as an
// adjective).
bool KanjiThenHiraganaName(std::u32string_view name) {
    const auto kana =
        std::find_if(name.begin(), name.end(), [](char32_t c) { return !IsKanji(c); });
    return kana != name.begin() && name.end() - kana >= 2 &&
           std::all_of(kana, name.end(), [](char32_t c) { return IsHiragana(c); });
}

// How many of MeCab's readings to look through for another one nearly as likely,
// and how much more another may cost to count as nearly as likely.
constexpr std::size_t kReadingsToCompare = 4;
constexpr long kCloseReadingCost = 300;

// A person's name as chosen, its mark saying whether another was nearly as likely.
std::string Chosen(PersonNames::Choice choice, SuggestionSource source, SuggestionMark& mark) {
    mark.person = true;
    if (choice.alternative.empty() && !choice.guess) {
        mark.Add(source);
    } else {
        mark.Add(SuggestionSource::kGuessNameSplit, std::move(choice.alternative));
    }
    return std::move(choice.romaji);
}

bool EqualIgnoringAsciiCaseAndSpaces(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view text) {
        std::string out;
        for (const char c : text) {
            if (c != ' ') {
                out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            }
        }
        return out;
    };
    return folded(a) == folded(b);
}

}  // namespace

EnglishNameSuggester::EnglishNameSuggester(const Places& places)
    : EnglishNameSuggester(places.dictionary_index.empty()
                               ? DictionaryIndex::OpenInstalled()
                               : DictionaryIndex::Open(places.dictionary_index),
                           RememberedNames::Load(places.names_file)) {}

EnglishNameSuggester::EnglishNameSuggester(std::optional<DictionaryIndex> index,
                                           RememberedNames remembered, bool known_lists)
    : index_(std::move(index)), remembered_(std::move(remembered)), known_lists_(known_lists) {}

std::optional<std::string> EnglishNameSuggester::Suggest(std::string_view text, NameKind kind) {
    auto suggestion = SuggestWithSource(text, kind);
    return suggestion ? std::optional<std::string>(std::move(suggestion->text)) : std::nullopt;
}

std::optional<Suggestion> EnglishNameSuggester::SuggestWithSource(std::string_view text,
                                                                  NameKind kind) {
    auto suggestion = SuggestAsWritten(text, kind);
    if (suggestion && !suggestion->mark.IsGuess()) {
        return suggestion;
    }
    // Old and variant kanji the dictionaries lack (髙橋, 﨑本, 雪國) in their standard
    // forms, where as written they give nothing or only a guess.
    const std::string standard = StandardKanji(text);
    if (standard == text) {
        return suggestion;
    }
    auto from_standard = SuggestAsWritten(standard, kind);
    if (!suggestion || (from_standard && !from_standard->mark.IsGuess())) {
        return from_standard;
    }
    return suggestion;
}

std::optional<std::string> EnglishNameSuggester::RememberedAsWritten(std::string_view text) const {
    auto remembered = remembered_.Find(TrimAsciiSpaces(text));
    return remembered && IsAscii(*remembered) ? remembered : std::nullopt;
}

bool EnglishNameSuggester::Remembers(std::string_view text) const {
    return RememberedAsWritten(text) || RememberedAsWritten(StandardKanji(text));
}

std::optional<Suggestion> EnglishNameSuggester::SuggestAsWritten(std::string_view text,
                                                                 NameKind kind) {
    if (IsAscii(text)) {
        const std::string_view trimmed = TrimAsciiSpaces(text);
        return trimmed.empty() ? std::nullopt
                               : std::optional<Suggestion>({std::string(trimmed), {}});
    }
    if (auto remembered = RememberedAsWritten(text)) {
        return Suggestion{std::move(*remembered), {SuggestionSource::kRemembered, {}}};
    }
    SuggestionMark mark;
    if (kind == NameKind::kTitle) {
        auto romaji = Romanise(text, kind, true, mark);
        return romaji ? std::optional<Suggestion>({std::move(*romaji), std::move(mark)})
                      : std::nullopt;
    }
    // Several artists ("A; B") one by one, so that each can be a known name.
    std::string suggestion;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view artist = TrimAsciiSpaces(text.substr(start, end - start));
        start = end + 1;
        if (artist.empty()) {
            continue;
        }
        auto romaji = remembered_.Find(artist);
        if (romaji && IsAscii(*romaji)) {
            mark.Add(SuggestionSource::kRemembered);
        } else if (const auto known = known_lists_ ? KnownArtistRomaji(artist) : std::nullopt) {
            romaji = std::string(*known);
            mark.Add(SuggestionSource::kKnownArtist);
        } else {
            romaji = SpacedPersonsName(artist, mark);
        }
        if (!romaji) {
            romaji = Romanise(artist, kind, true, mark);
        }
        if (!romaji) {
            return std::nullopt;
        }
        suggestion += suggestion.empty() ? "" : "; ";
        suggestion += *romaji;
    }
    if (suggestion.empty()) {
        return std::nullopt;
    }
    return Suggestion{std::move(suggestion), std::move(mark)};
}

std::optional<std::string> EnglishNameSuggester::SpacedPersonsName(std::string_view artist,
                                                                   SuggestionMark& mark) {
    const auto points = CodePointsFromUtf8(artist);
    if (!index_ || !points) {
        return std::nullopt;
    }
    std::u32string joined;
    bool spaced = false;
    for (const char32_t c : *points) {
        // Names apart: a space, or the marks between a foreign person's names.
        if (c == U' ' || c == U'\u3000' || IsMarkBetweenNames(c)) {
            spaced = true;
        } else if (IsJapaneseLetter(c)) {
            joined.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    if (!spaced || joined.empty()) {
        return std::nullopt;
    }
    const std::string name = Utf8FromCodePoints(joined);
    const auto analysed = Analyse(name, true);
    const PersonNames persons = Persons();
    if (auto full = persons.FullName(name, analysed)) {
        return Chosen(std::move(*full), SuggestionSource::kPersonsName, mark);
    }
    // A foreign name's names apart are spelled one by one, as the words they are.
    if (!ReadsAsPersonsName(analysed) || IsKatakanaWord(name)) {
        return std::nullopt;
    }
    if (auto parts = persons.SurnameAndGivenName(joined, analysed)) {
        return Chosen(std::move(*parts), SuggestionSource::kPersonsName, mark);
    }
    return std::nullopt;
}

PersonNames EnglishNameSuggester::Persons() {
    return PersonNames(*index_, [this](std::string_view word) {
        const auto alone = analyser_.Analyse(word);
        return alone.size() == 1 ? alone.front().reading : std::string();
    });
}

std::vector<Morpheme> EnglishNameSuggester::Analyse(std::string_view japanese, bool starts_text) {
    return NoMakeshift(japanese, starts_text, analyser_.Analyse(japanese));
}

std::vector<Morpheme> EnglishNameSuggester::NoMakeshift(std::string_view japanese, bool starts_text,
                                                        std::vector<Morpheme> best) {
    if (!HasStrayFiller(best, starts_text)) {
        return best;
    }
    for (auto& reading : analyser_.AnalyseBest(japanese, kReadingsToTry)) {
        if (!HasStrayFiller(reading, starts_text)) {
            return std::move(reading);
        }
    }
    // MeCab takes a particle at the start for a filler, knowing nothing before it: it is
    // the particle, after the words before it (三億年と一夜物語 Sanokunen to Ichiya).
    const auto first = best.empty() ? std::nullopt : CodePointsFromUtf8(best.front().surface);
    if (!starts_text && first && first->size() == 1 && SpokenParticle(first->front()) &&
        best.front().part_of_speech == "フィラー") {
        best.front().part_of_speech = "助詞";
        best.front().subdivision = "格助詞";
    }
    return best;
}

std::optional<std::vector<Morpheme>> EnglishNameSuggester::AnalyseName(
    std::vector<Morpheme> morphemes) {
    for (std::size_t i = 1; i < morphemes.size(); ++i) {
        // A given name the dictionary only knows in pieces (美嘉 as 美 ヨシ and 嘉
        // ヨシミ) reads as two names: a guess, so no suggestion at all.
        if (morphemes[i - 1].name_part == "名" && morphemes[i].name_part == "名") {
            return std::nullopt;
        }
    }
    // A family name with a suffix after it is a family name and a given name
    // (藤井風 is Fujii Kaze, not "Fujii-style"): the last word read on its own.
    if (morphemes.size() >= 2 && morphemes[morphemes.size() - 2].name_part == "姓" &&
        IsNounSuffix(morphemes.back())) {
        auto alone = analyser_.Analyse(morphemes.back().surface);
        if (alone.size() == 1 && alone.front().part_of_speech == "名詞" &&
            !IsNounSuffix(alone.front())) {
            morphemes.back() = std::move(alone.front());
        }
    }
    return morphemes;
}

std::optional<std::string> EnglishNameSuggester::RomaniseJapanese(const std::string& japanese,
                                                                  NameKind kind, bool starts_text,
                                                                  bool known_names,
                                                                  SuggestionMark& mark) {
    if (known_names && known_lists_) {
        const bool artist = kind == NameKind::kArtist;
        if (const auto known = artist ? KnownArtistRomaji(japanese) : KnownTitleRomaji(japanese)) {
            mark.Add(artist ? SuggestionSource::kKnownArtist : SuggestionSource::kKnownTitle);
            return std::string(*known);
        }
    }
    const bool dictionaries = known_names && index_.has_value();
    // One analysis serves the person's name and the words; MeCab's next likeliest
    // readings, made with it, the offer of another reading.
    const auto readings = analyser_.AnalyseCosted(japanese, kReadingsToCompare, kCloseReadingCost);
    auto analysed =
        NoMakeshift(japanese, starts_text,
                    readings.empty() ? std::vector<Morpheme>() : readings.front().morphemes);
    if (kind == NameKind::kArtist && dictionaries) {
        // A person ENAMDICT knows; else a surname and a given name it knows, where
        // MeCab too reads a name (a band's name is no surname and given name).
        const PersonNames persons = Persons();
        if (auto full = persons.FullName(japanese, analysed)) {
            return Chosen(std::move(*full), SuggestionSource::kPersonsName, mark);
        }
        const auto points = CodePointsFromUtf8(japanese);
        // A given name or a surname alone that MeCab reads as one is read so
        // (麗奈 Rena, 崎本 Sakimoto), not taken for a surname and a given name (麗, 奈).
        // One MeCab reads as no noun, or in pieces, is read as ENAMDICT reads the given
        // name (瑛人 Akito, 唯 Yui, not the adverb tada); a noun stays the word (嵐 Arashi).
        const bool one_word = analysed.size() == 1 && !analysed.front().reading.empty();
        const bool one_name = one_word && !analysed.front().name_part.empty();
        if (points && !(one_word && analysed.front().part_of_speech == "名詞")) {
            if (auto alone = persons.GivenNameAlone(*points, analysed)) {
                return Chosen(std::move(*alone), SuggestionSource::kPersonsName, mark);
            }
        }
        // Also where MeCab cannot read a kanji name all: a name ENAMDICT has the parts
        // of is better than kanji read one by one (竹達彩奈, 奈 unread).
        const bool unread = !IsKatakanaWord(japanese) &&
                            std::any_of(analysed.begin(), analysed.end(),
                                        [](const Morpheme& m) { return m.reading.empty(); });
        if (points && !one_name &&
            (ReadsAsPersonsName(analysed) || unread || KanjiThenHiraganaName(*points))) {
            if (auto parts = persons.SurnameAndGivenName(*points, analysed)) {
                return Chosen(std::move(*parts), SuggestionSource::kPersonsName, mark);
            }
        }
    }
    auto morphemes = kind == NameKind::kArtist ? AnalyseName(std::move(analysed))
                                               : std::optional(std::move(analysed));
    if (!morphemes) {
        return std::nullopt;
    }
    SuggestionMark own;
    std::string dictionaries_other;  // the other reading where EDICT or ENAMDICT had several
    if (dictionaries) {
        auto mended = MendedWithDictionaries(*morphemes, *index_, kind);
        if (mended.other) {
            SuggestionMark ignored;
            auto other = Written(*mended.other, kind, starts_text, dictionaries, ignored);
            dictionaries_other = other ? std::move(*other) : std::string();
        }
        if (mended.kanji_alone) {
            own.Add(SuggestionSource::kGuessKanjiAlone);
        }
        *morphemes = std::move(mended.morphemes);
    }
    auto romaji = Written(*morphemes, kind, starts_text, dictionaries, own);
    if (romaji && !dictionaries_other.empty() &&
        !EqualIgnoringAsciiCaseAndSpaces(dictionaries_other, *romaji)) {
        own.Add(SuggestionSource::kGuessTwoReadings, std::move(dictionaries_other));
    }
    if (romaji && !own.IsGuess()) {
        if (std::string other = CloseReading(readings, *romaji, kind, starts_text, dictionaries);
            !other.empty()) {
            own.Add(SuggestionSource::kGuessTwoReadings, std::move(other));
        }
    }
    mark.Add(own.source, std::move(own.alternative));
    return romaji;
}

std::optional<std::string> EnglishNameSuggester::Written(const std::vector<Morpheme>& morphemes,
                                                         NameKind kind, bool starts_text,
                                                         bool dictionaries, SuggestionMark& mark) {
    const auto words = dictionaries ? Words(morphemes, kind, mark) : RomajiWords(morphemes, kind);
    if (!words) {
        return std::nullopt;
    }
    if (!dictionaries) {
        mark.Add(SuggestionSource::kReading);
    }
    if (kind == NameKind::kArtist && GivenNameReadAsAWord(morphemes)) {
        mark.Add(SuggestionSource::kGuessNameSplit);
    }
    if (const auto guess = ReadingGuess(morphemes)) {
        mark.Add(*guess);
    }
    std::string romaji;
    for (const RomajiWord& word : *words) {
        std::string written = word.text;
        // Titles keep their particles in lower case, but for a first word.
        if (kind == NameKind::kArtist || !word.particle || (starts_text && romaji.empty())) {
            written[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(written[0])));
        }
        romaji += romaji.empty() ? "" : " ";
        romaji += written;
    }
    return romaji;
}

std::string EnglishNameSuggester::CloseReading(
    const std::vector<MecabAnalyser::CostedReading>& readings, const std::string& likeliest,
    NameKind kind, bool starts_text, bool dictionaries) {
    for (std::size_t i = 1; i < readings.size(); ++i) {
        if (HasStrayFiller(readings[i].morphemes, starts_text)) {
            continue;
        }
        SuggestionMark ignored;
        const auto other = Written(
            dictionaries ? MendedWithDictionaries(readings[i].morphemes, *index_, kind).morphemes
                         : readings[i].morphemes,
            kind, starts_text, dictionaries, ignored);
        if (other && !EqualIgnoringAsciiCaseAndSpaces(*other, likeliest)) {
            return *other;
        }
    }
    return {};
}

const std::optional<std::string>& EnglishNameSuggester::LoanwordEnglish(
    const std::u32string& katakana, NameKind kind) {
    auto& known = loanword_english_[kind == NameKind::kArtist ? 1 : 0];
    const auto found = known.find(katakana);
    if (found != known.end()) {
        return found->second;
    }
    return known.emplace(katakana, Loanwords(*index_).English(katakana, kind)).first->second;
}

std::optional<std::vector<RomajiWord>> EnglishNameSuggester::Words(
    const std::vector<Morpheme>& morphemes, NameKind kind, SuggestionMark& mark) {
    const Loanwords loanwords(*index_);
    std::vector<RomajiWord> words;
    std::vector<Morpheme> japanese;
    const auto flush = [&]() {
        if (japanese.empty()) {
            return true;
        }
        auto romaji = RomajiWords(japanese, kind);
        japanese.clear();
        if (!romaji) {
            return false;
        }
        mark.Add(SuggestionSource::kReading);
        words.insert(words.end(), romaji->begin(), romaji->end());
        return true;
    };
    for (std::size_t i = 0; i < morphemes.size();) {
        std::size_t end = i;
        std::string katakana;
        while (end < morphemes.size() && IsKatakanaWord(morphemes[end].surface)) {
            katakana += morphemes[end++].surface;
        }
        // A short katakana word after a surname is a given name (西野カナ, 森エリカ),
        // not a loanword, unless it is a common word no given name is written as (甲斐
        // バンド); a longer one may be either (竹原ピストル).
        const auto points = CodePointsFromUtf8(katakana);
        if (i > 0 && morphemes[i - 1].name_part == "姓" && points &&
            points->size() <= PersonNames::kLongestKatakanaGivenName &&
            !Persons().IsCommonLoanword(*points)) {
            end = i;
        }
        auto english = end > i && points ? LoanwordEnglish(*points, kind) : std::nullopt;
        // A title's Japanese phrase in katakana, divided as it reads (アイノカタチ).
        const auto phrase = !english && end > i && points && kind == NameKind::kTitle
                                ? KatakanaPhraseWords(*points, *index_, i > 0)
                                : std::nullopt;
        if (phrase) {
            japanese.insert(japanese.end(), phrase->begin(), phrase->end());
            i = end;
            continue;
        }
        // Else a coined word before a loanword, a guess (ジャパリパーク "Japari Park"),
        // where MeCab reads no particle in it (ブリキノダンス is a phrase).
        const bool particle =
            std::any_of(morphemes.begin() + static_cast<std::ptrdiff_t>(i),
                        morphemes.begin() + static_cast<std::ptrdiff_t>(end),
                        [](const Morpheme& m) { return m.part_of_speech == "助詞"; });
        if (!english && !particle && end > i && points && kind == NameKind::kTitle) {
            english = loanwords.CoinedWordAndLoanword(*points);
            if (english) {
                mark.Add(SuggestionSource::kGuessLoanword);
            }
        }
        if (!english) {
            // Romaji for the whole run, not English for a part of it; as one word where
            // MeCab cut a word it does not know into sounds (ナウシカ as ナウ, シカ).
            if (end > i + 1 && IsCutIntoSounds(morphemes, i, end)) {
                japanese.push_back(DictionaryWord(katakana, HiraganaOf(katakana)));
                i = end;
                continue;
            }
            do {
                japanese.push_back(morphemes[i++]);
            } while (i < end);
            continue;
        }
        if (!flush()) {
            return std::nullopt;
        }
        words.push_back({*english, false});
        mark.Add(SuggestionSource::kDictionaryWord);
        i = end;
    }
    if (!flush()) {
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> EnglishNameSuggester::Romanise(std::string_view text, NameKind kind) {
    SuggestionMark ignored;
    return Romanise(text, kind, false, ignored);
}

std::optional<std::string> EnglishNameSuggester::Romanise(std::string_view text, NameKind kind,
                                                          bool known_names, SuggestionMark& mark) {
    if (IsAscii(text)) {
        const std::string_view trimmed = TrimAsciiSpaces(text);
        return trimmed.empty() ? std::nullopt : std::optional<std::string>(trimmed);
    }
    const auto code_points = CodePointsFromUtf8(text);
    if (!code_points) {
        return std::nullopt;
    }
    const auto folded = FoldToAsciiAndJapanese(*code_points);
    if (!folded) {
        return std::nullopt;
    }
    std::string suggestion;
    // The same text with another reading where a run had one nearly as likely.
    std::string alternative;
    bool has_alternative = false;
    for (std::size_t start = 0; start < folded->size();) {
        // A number with its counter (3月, 9日, 十七歳) is read as one word, unless
        // EDICT has a word that holds it (十六夜 Izayoi, 三日月 Mikazuki).
        const auto counted = NumberWithCounterAt(*folded, start);
        // A day after a month is a date (一月一日 Ichigatsu Tsuitachi), whatever word
        // EDICT has for it (一日 ichinichi, a whole day).
        const bool date = counted && start > 0 && (*folded)[start - 1] == U'月' &&
                          (*folded)[counted->end - 1] == U'日';
        const std::size_t word_end =
            counted && known_names && index_ && !date
                ? start + DictionaryWordLength(std::u32string_view(*folded).substr(start), *index_)
                : start;
        if (counted && counted->end > word_end) {
            suggestion.append(" ").append(counted->romaji).append(" ");
            alternative.append(" ").append(counted->romaji).append(" ");
            mark.Add(counted->kanji ? SuggestionSource::kGuessNumber : SuggestionSource::kReading);
            start = counted->end;
            continue;
        }
        std::size_t end = start;
        const bool japanese = IsJapaneseLetter((*folded)[start]);
        while (end < folded->size() && IsJapaneseLetter((*folded)[end]) == japanese &&
               (end == start || end < word_end || !NumberWithCounterAt(*folded, end))) {
            ++end;
        }
        const std::u32string_view run = std::u32string_view(*folded).substr(start, end - start);
        if (!japanese) {
            suggestion += Utf8FromCodePoints(run);
            alternative += Utf8FromCodePoints(run);
            start = end;
            continue;
        }
        // Apart from letters before it, and from Japanese read on its own before it
        // (一月 and 一日 each a word EDICT has).
        if (start > 0 &&
            (NeedsSpaceAfter((*folded)[start - 1]) || IsJapaneseLetter((*folded)[start - 1]))) {
            suggestion += ' ';
            alternative += ' ';
        }
        // A counter after digits (3ヶ月) has a reading of its own with them.
        if (start > 0 && (*folded)[start - 1] < 0x80 &&
            std::isdigit(static_cast<int>((*folded)[start - 1])) != 0) {
            mark.Add(SuggestionSource::kGuessNumber);
        }
        SuggestionMark run_mark;
        const bool after_words = HasAlphanumeric(suggestion);
        const auto lone = LoneWord(*folded, start, end, after_words, kind);
        if (lone) {
            run_mark.Add(lone->source);
        }
        const NameKind run_kind = CreditsANameAfter(suggestion) ? NameKind::kArtist : kind;
        const auto romaji = lone ? std::optional<std::string>(lone->romaji)
                                 : RomaniseJapanese(Utf8FromCodePoints(run), run_kind, !after_words,
                                                    known_names, run_mark);
        if (!romaji) {
            return std::nullopt;
        }
        suggestion += *romaji;
        const bool other = !has_alternative && !run_mark.alternative.empty();
        alternative += other ? run_mark.alternative : *romaji;
        has_alternative = has_alternative || other;
        mark.Add(run_mark.source);
        mark.person = mark.person || run_mark.person;
        if (end < folded->size() && NeedsSpaceBefore((*folded)[end])) {
            suggestion += ' ';
            alternative += ' ';
        }
        start = end;
    }
    std::string tidy = Tidy(suggestion);
    if (tidy.empty()) {
        return std::nullopt;
    }
    if (has_alternative && mark.alternative.empty()) {
        mark.alternative = Tidy(alternative);
    }
    return tidy;
}

}  // namespace musictidy
