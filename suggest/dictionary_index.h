#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapped_file.h"

namespace musictidy {

// One reading of a name in ENAMDICT.
struct NameReading {
    std::string_view types;     // ENAMDICT's: h a person's full name, s surname, g m f given
    std::string_view reading;   // hiragana
    std::string_view romaji;    // as ENAMDICT writes it: "Yamashita Tatsurou"
    std::uint32_t persons = 0;  // full names of persons that read the headword so
    std::uint32_t surnames_read_so = 0;     // surnames ENAMDICT reads so
    std::uint32_t given_names_read_so = 0;  // given names ENAMDICT reads so

    bool Is(std::string_view type) const;
    bool IsSurname() const { return Is("s") || Is("u"); }
    bool IsGivenName() const { return Is("g") || Is("m") || Is("f") || Is("u"); }
};

// One EDICT entry of a katakana word.
struct LoanwordEntry {
    bool common = false;
    // Likeliest source word first; none for a Japanese word (ニャン, onomatopoeic).
    std::vector<std::string_view> english;
};

// One EDICT reading of a word written with kanji (十六夜 いざよい).
struct WordReading {
    bool common = false;
    std::string_view reading;  // hiragana
};

// A foreign name ENAMDICT writes in katakana (マイケル "Michael").
struct ForeignNameEntry {
    std::string_view types;               // ENAMDICT's: "m", "p,s"
    std::vector<std::string_view> names;  // in Latin letters, likeliest first
    std::uint32_t persons = 0;            // persons' full names that spell it as the first name
    bool IsGivenName() const;
    bool IsPerson() const;  // a person's full name (ジョンレノン "John Lennon")
};

// One KANJIDIC reading of a kanji.
struct KanjiReading {
    // kJapaneseWithEnding: the reading of the word the kanji makes with the kana written
    // after it (唱 となえる, of 唱える), not of the kanji alone.
    enum class Kind : char {
        kJapanese = 'k',
        kJapaneseWithEnding = 'w',
        kChinese = 'o',
        kInNames = 'n'
    };
    Kind kind = Kind::kChinese;
    std::string_view reading;  // hiragana
};

// The name, word and loanword index made from ENAMDICT, EDICT and KANJIDIC at build
// time, read in place. The views it returns live as long as the index.
class DictionaryIndex {
public:
    // Nothing when the file is missing or not an index of this format.
    static std::optional<DictionaryIndex> Open(const std::string& path);
    // The index where the programs are installed or built: share/musictidy beside
    // their folder, their own folder (Windows), the installed data folder.
    static std::optional<DictionaryIndex> OpenInstalled();

    std::vector<NameReading> Names(std::string_view headword) const;
    std::vector<LoanwordEntry> Loanwords(std::string_view katakana) const;
    // EDICT's readings of a word written with kanji, in EDICT's order, and whether
    // EDICT has longer words that begin with it.
    struct WordsFound {
        std::vector<WordReading> readings;
        bool longer_words = false;
    };
    WordsFound LookUpWord(std::string_view headword) const;
    std::vector<WordReading> Words(std::string_view headword) const {
        return LookUpWord(headword).readings;
    }
    // Whether EDICT has a word read so (hiragana: 気持ち or ありがとう), whether one
    // such is a common word, and whether EDICT has longer readings that begin so.
    struct KanaWordFound {
        bool found = false;
        bool common = false;
        bool longer_words = false;
    };
    KanaWordFound LookUpKanaWord(std::string_view hiragana) const;
    // The foreign name ENAMDICT writes so in katakana; no names when it has none.
    ForeignNameEntry ForeignName(std::string_view katakana) const;
    // KANJIDIC's readings of one kanji, in KANJIDIC's order.
    std::vector<KanjiReading> Kanji(std::string_view kanji) const;

private:
    struct Table {
        std::uint32_t count = 0;
        std::string_view offsets;
        std::string_view text;
    };
    DictionaryIndex(MappedFile file, std::vector<Table> tables);
    // The entry's text, or nothing when its offsets do not fit (a damaged file).
    static std::string_view Entry(const Table& table, std::uint32_t i);
    static std::string_view Headword(const Table& table, std::uint32_t i);
    // The first entry from `low` to `high` whose key is not `before` the one looked
    // for.
    template <typename Before>
    static std::uint32_t LowerBound(const Table& table, std::uint32_t low, std::uint32_t high,
                                    Before before) {
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (before(Headword(table, middle))) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }
    // The records of a headword: lines of tab-separated fields. `longer_keys`, when
    // given, is set to whether other keys begin with this one.
    std::string_view Records(std::uint32_t table, std::string_view key,
                             bool* longer_keys = nullptr) const;

    MappedFile file_;
    std::vector<Table> tables_;
};

}  // namespace musictidy
