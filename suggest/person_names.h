#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"

namespace musictidy {

// Persons' names read with ENAMDICT: the whole name when it knows the person
// (山下達郎 Yamashita Tatsuro), else a surname and a given name it knows, the
// readings chosen by how many persons read them so and by MeCab's own reading.
// Romaji as ours: long vowels without macrons or doubled letters ("Tatsurou" is
// Tatsuro, "Ootsuka" Otsuka), family name first.
class PersonNames {
public:
    // A name's romaji and, where another reading was nearly as likely, that one.
    struct Choice {
        std::string romaji;
        std::string alternative;
        bool guess = false;  // no reading of it is known to be used
    };

    // MeCab's reading of a word on its own (katakana), empty when it reads it as
    // several words.
    using ReadingAlone = std::function<std::string(std::string_view)>;

    // A katakana word after a surname this short is read as a given name (西野カナ);
    // a longer one EDICT has as a common word is that word (竹原ピストル).
    static constexpr std::size_t kLongestKatakanaGivenName = 3;

    PersonNames(const DictionaryIndex& index, ReadingAlone reading_alone)
        : index_(index), reading_alone_(std::move(reading_alone)) {}

    // A person's full name ENAMDICT knows, read as MeCab reads it where ENAMDICT
    // has several readings. `analysed`: the name as MeCab reads it.
    std::optional<Choice> FullName(std::string_view name,
                                   const std::vector<Morpheme>& analysed) const;
    // A surname and a given name ENAMDICT knows, with the likeliest readings;
    // nothing when no reading of either is known to be used.
    std::optional<Choice> SurnameAndGivenName(std::u32string_view name,
                                              const std::vector<Morpheme>& analysed) const;

    // A singer known by a given name alone, of one to three kanji that MeCab reads in
    // pieces or as no noun (瑛人 as 瑛 and the suffix jin, 唯 as the adverb tada; three
    // only where MeCab finds no surname and given name in them): the
    // given name's reading most persons in ENAMDICT have; nothing when ENAMDICT has it
    // as no given name.
    std::optional<Choice> GivenNameAlone(std::u32string_view name,
                                         const std::vector<Morpheme>& analysed) const;

    // Whether the word is katakana EDICT has as a common word, longer than a given name
    // or one ENAMDICT has as no given name (甲斐バンド "Band", but 西野カナ "Kana").
    bool IsCommonLoanword(std::u32string_view word) const;

    // The name read as `reading` (hiragana) says: the whole name as ENAMDICT has it
    // with that reading, else a surname and a given name whose readings make it up;
    // nothing when ENAMDICT has neither.
    std::optional<std::string> WithReading(std::u32string_view name,
                                           std::string_view reading) const;

private:
    // A foreign person's name in katakana without the mark between the names
    // (エルトンジョン): two names ENAMDICT has, as it spells them.
    std::optional<Choice> ForeignNames(std::u32string_view name) const;
    // The likeliest surname and given name, by the readings persons are known to use,
    // else by a surname's reading no one is known to use, where MeCab reads the surname
    // in pieces.
    std::optional<Choice> Split(std::u32string_view name,
                                const std::vector<Morpheme>& analysed) const;
    // ENAMDICT's romaji of a name that ends in katakana that is such a word, with that
    // word in English, the name the artist took it as: a given name ("Takehara
    // Pisutoru" is "Takehara Pistol"), or the end of a group's name ENAMDICT writes as
    // one word, after its reading before it ("Dengekinettowa-ku" is "Dengeki Network").
    std::string WithEnglishEnding(std::string_view name, std::string_view reading,
                                  std::string romaji) const;
    std::string FamilyNameFirst(std::string_view name, const std::string& romaji) const;

    const DictionaryIndex& index_;
    ReadingAlone reading_alone_;
};

// ENAMDICT's romaji in ours: "Inoue Yousui" is "Inoue Yosui".
std::string NameRomaji(std::string_view enamdict_romaji);

}  // namespace musictidy
