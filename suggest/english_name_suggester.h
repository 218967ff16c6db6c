#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/places.h"
#include "model/remembered_names.h"
#include "model/suggestion.h"
#include "suggest/dictionary_index.h"
#include "suggest/mecab_analyser.h"
#include "suggest/name_kind.h"
#include "suggest/person_names.h"
#include "suggest/romaji_words.h"

namespace musictidy {

// Suggests an English name for a file name or an artist: ASCII as it is; full-width
// forms and Japanese punctuation as their ASCII counterparts; Japanese words in
// modified Hepburn without macrons, separated by spaces; English loanwords written
// in katakana in English; persons' names as ENAMDICT reads them. Holds one analyser
// and one dictionary index for all the texts it is given.
class EnglishNameSuggester {
public:
    // The places' dictionary index (the installed one where they name none) and
    // remembered names. Throws CommandError when the analyser cannot be loaded.
    explicit EnglishNameSuggester(const Places& places);
    // The index given (none: MeCab alone) and the remembered names given;
    // known_lists: whether the program's own lists of artists and song titles are used.
    EnglishNameSuggester(std::optional<DictionaryIndex> index, RememberedNames remembered,
                         bool known_lists = true);

    // The suggestion, trimmed; nothing when the text cannot be written in ASCII
    // entirely (an unknown word, a character without ASCII form) or is blank. A name
    // the user ran a Rename or Sort with gets the English name used then; artists
    // the program knows (known_artist_names.h) the name they are known by, each of
    // several artists ("A; B") on its own.
    std::optional<std::string> Suggest(std::string_view text, NameKind kind);
    // The same suggestion, with where it came from and how sure it is.
    std::optional<Suggestion> SuggestWithSource(std::string_view text, NameKind kind);

    // Whether the remembered names hold the whole text (its old and variant kanji in
    // either form): a correction the user made comes before any other suggestion.
    bool Remembers(std::string_view text) const;

    // The suggestion for a name whose reading the file's tags give in kana ("はやて" for
    // 颯): the words MeCab or ENAMDICT find for the name read so, else the reading's
    // own words. Nothing when the reading holds anything but kana and spaces.
    std::optional<Suggestion> SuggestWithReading(std::string_view text, std::string_view reading,
                                                 NameKind kind);

    // The suggestion from MeCab's readings alone: no remembered or known names, no
    // dictionary index.
    std::optional<std::string> Romanise(std::string_view text, NameKind kind);

    // Whether ENAMDICT and EDICT were found.
    bool HasDictionaries() const { return index_.has_value(); }

private:
    // The remembered English name of the whole text as written, when it is ASCII.
    std::optional<std::string> RememberedAsWritten(std::string_view text) const;
    // The suggestion for the text as it is written, its kanji not folded.
    std::optional<Suggestion> SuggestAsWritten(std::string_view text, NameKind kind);
    // known_names: artists the program knows get the name they are known by, and
    // the dictionary index is used.
    // Each part adds its source to `mark`.
    std::optional<std::string> Romanise(std::string_view text, NameKind kind, bool known_names,
                                        SuggestionMark& mark);
    // A run of Japanese letters romanised; starts_text: nothing but signs before it.
    std::optional<std::string> RomaniseJapanese(const std::string& japanese, NameKind kind,
                                                bool starts_text, bool known_names,
                                                SuggestionMark& mark);
    // A person's name written with a space between its parts ("山下　達郎"), read
    // whole as ENAMDICT knows it; nothing for other texts.
    std::optional<std::string> SpacedPersonsName(std::string_view artist, SuggestionMark& mark);
    // The words romanised, in the case a title or a name writes them.
    std::optional<std::string> Written(const std::vector<Morpheme>& morphemes, NameKind kind,
                                       bool starts_text, bool dictionaries, SuggestionMark& mark);
    // The words of the first of MeCab's ways of reading `text` that reads as `kana`
    // (hiragana), romanised; nothing when none does.
    std::optional<std::string> ReadAs(std::string_view text, const std::string& kana,
                                      NameKind kind);
    // Another of MeCab's `readings` of a text (the likeliest first, then those nearly as
    // likely) that romanises otherwise than `likeliest`; empty when there is none.
    std::string CloseReading(const std::vector<MecabAnalyser::CostedReading>& readings,
                             const std::string& likeliest, NameKind kind, bool starts_text,
                             bool dictionaries);
    // Names read with the index, and with the analyser for a word on its own.
    PersonNames Persons();
    // The likeliest reading of a text that is not a makeshift.
    std::vector<Morpheme> Analyse(std::string_view japanese, bool starts_text);
    // The same, MeCab's likeliest reading `best` given.
    std::vector<Morpheme> NoMakeshift(std::string_view japanese, bool starts_text,
                                      std::vector<Morpheme> best);
    // An artist's analysed name with the readings a name needs; nothing when the
    // dictionary can only guess it.
    std::optional<std::vector<Morpheme>> AnalyseName(std::vector<Morpheme> morphemes);
    // The words of an analysed text, its katakana loanwords in English.
    std::optional<std::vector<RomajiWord>> Words(const std::vector<Morpheme>& morphemes,
                                                 NameKind kind, SuggestionMark& mark);
    // A katakana word's English (Loanwords::English), looked up once for each word and
    // kind: the same words come back in title after title (ライブ, バージョン).
    const std::optional<std::string>& LoanwordEnglish(const std::u32string& katakana,
                                                      NameKind kind);

    MecabAnalyser analyser_;
    std::optional<DictionaryIndex> index_;
    RememberedNames remembered_;
    bool known_lists_ = true;
    std::unordered_map<std::u32string, std::optional<std::string>> loanword_english_[2];
};

}  // namespace musictidy
