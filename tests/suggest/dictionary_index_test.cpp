// The dictionary index: lookups in the one the build made from ENAMDICT, EDICT and
// KANJIDIC, and files that are not an index, or a damaged one, read as none or as
// holding nothing, never past their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "suggest/dictionary_index.h"
#include "suggest/dictionary_index_format.h"
#include "suggest/loanword_sound.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::TempDir;
using testing::WriteBytes;
namespace format = dictionary_index;

void PutNumber(std::string& out, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    }
}

// An index of one entry in each table, as the build writes it.
std::string SmallIndex() {
    const std::string names =
        std::string("山田太郎") + '\0' + "h\tやまだたろう\tYamada Tarou\t0\t0\t0\n";
    const std::string loanwords = std::string("ラブ") + '\0' + "P\tlove\n";
    const std::string words = std::string("粉雪") + '\0' + "-\tこなゆき\nP\tこゆき\n";
    const std::string kanji =
        std::string("颯") + '\0' + "o\tさつ\nw\tさっと\nk\tはやて\nn\tはやて\n";
    const std::string kana_words = std::string("きもち") + '\0' + "P\n";
    const std::string foreign_names = std::string("ジョン") + '\0' + "g\tJon|John\t0\n";
    std::vector<std::string> texts = {names, loanwords, words, kanji, kana_words, foreign_names};
    for (std::uint32_t i = 0; i < format::kTableCount; ++i) {
        texts.push_back(texts[i].substr(0, texts[i].find('\0') + 1));  // its sample
    }
    std::string bytes(format::kMagic);
    bytes.resize(format::kMagicSize, '\0');
    std::uint32_t at = static_cast<std::uint32_t>(bytes.size()) + format::kTableCount * 2 * 16;
    std::string bodies;
    for (const std::string& text : texts) {
        PutNumber(bytes, 1);
        PutNumber(bytes, at);
        PutNumber(bytes, at + 8);
        PutNumber(bytes, static_cast<std::uint32_t>(text.size()));
        PutNumber(bodies, 0);
        PutNumber(bodies, static_cast<std::uint32_t>(text.size()));
        bodies += text;
        at += 8 + static_cast<std::uint32_t>(text.size());
    }
    return bytes + bodies;
}

TEST(DictionaryIndex, ASmallIndexIsReadAsWritten) {
    TempDir dir;
    WriteBytes(dir.path() / "small.idx", SmallIndex());
    const auto index = DictionaryIndex::Open(dir.Child("small.idx"));
    ASSERT_TRUE(index.has_value());
    const auto names = index->Names("山田太郎");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].Is("h"));
    EXPECT_EQ(names[0].reading, "やまだたろう");
    EXPECT_EQ(names[0].romaji, "Yamada Tarou");
    EXPECT_TRUE(index->Names("山田").empty());
    const auto loanwords = index->Loanwords("ラブ");
    ASSERT_EQ(loanwords.size(), 1u);
    EXPECT_TRUE(loanwords[0].common);
    EXPECT_EQ(loanwords[0].english, std::vector<std::string_view>{"love"});
    EXPECT_TRUE(index->Loanwords("ラ").empty());
    const auto words = index->Words("粉雪");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_FALSE(words[0].common);
    EXPECT_EQ(words[0].reading, "こなゆき");
    EXPECT_TRUE(words[1].common);
    const auto kanji = index->Kanji("颯");
    ASSERT_EQ(kanji.size(), 4u);
    EXPECT_EQ(kanji[0].kind, KanjiReading::Kind::kChinese);
    EXPECT_EQ(kanji[1].kind, KanjiReading::Kind::kJapaneseWithEnding);
    EXPECT_EQ(kanji[2].kind, KanjiReading::Kind::kJapanese);
    EXPECT_EQ(kanji[3].kind, KanjiReading::Kind::kInNames);
    EXPECT_EQ(kanji[3].reading, "はやて");
    const auto kimochi = index->LookUpKanaWord("きもち");
    EXPECT_TRUE(kimochi.found && kimochi.common && !kimochi.longer_words);
    const auto ki = index->LookUpKanaWord("き");
    EXPECT_TRUE(!ki.found && ki.longer_words);
    const auto john = index->ForeignName("ジョン");
    EXPECT_EQ(john.names, (std::vector<std::string_view>{"Jon", "John"}));
    EXPECT_TRUE(john.IsGivenName());
    EXPECT_TRUE(index->ForeignName("ジョ").names.empty());
}

TEST(DictionaryIndex, DamagedFilesAreNoneOrHoldNothing) {
    const std::string good = SmallIndex();
    std::string wrong_magic = good;
    wrong_magic[0] = 'X';
    std::string table_past_end = good;
    table_past_end[format::kMagicSize + 11] = '\x7F';  // the names' text far away
    std::string entry_past_end = good;
    // The names table's second offset, its entry's end, beyond its text.
    const std::size_t offsets = format::kMagicSize + format::kTableCount * 2 * 16;
    entry_past_end[offsets + 4] = '\xFF';
    const struct {
        const char* what;
        std::string bytes;
        bool opens;
    } cases[] = {
        {"empty", "", false},
        {"another file", "ID3\x03\x00 not an index at all, just bytes", false},
        {"wrong magic", wrong_magic, false},
        {"cut in its headers", good.substr(0, format::kMagicSize + 10), false},
        {"cut in its text", good.substr(0, good.size() - 5), false},
        {"a table past its end", table_past_end, false},
        {"an entry past its table", entry_past_end, true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir.path() / "damaged.idx", c.bytes);
        const auto index = DictionaryIndex::Open(dir.Child("damaged.idx"));
        ASSERT_EQ(index.has_value(), c.opens);
        if (index) {
            EXPECT_TRUE(index->Names("山田太郎").empty());
            EXPECT_EQ(index->Loanwords("ラブ").size(), 1u);
        }
    }
    EXPECT_FALSE(DictionaryIndex::Open(dir.Child("missing.idx")).has_value());
}

// The index the build made: persons, their readings' counts, loanwords, words
// with kanji, single kanji.
TEST(DictionaryIndex, TheBuildsIndexHoldsPersonsLoanwordsWordsAndKanji) {
    const auto index = DictionaryIndex::OpenInstalled();
    ASSERT_TRUE(index.has_value()) << "ENAMDICT, EDICT or KANJIDIC was not found";
    const auto person = index->Names("山下達郎");
    EXPECT_TRUE(std::any_of(person.begin(), person.end(), [](const NameReading& name) {
        return name.Is("h") && name.reading == "やましたたつろう";
    }));
    // The headword's record read so; an empty one where there is none.
    const auto read_so = [&index](std::string_view headword, std::string_view reading) {
        for (const NameReading& name : index->Names(headword)) {
            if (name.reading == reading) {
                return name;
            }
        }
        return NameReading{};
    };
    // 寛 is read Hiroshi by more persons than Yururuka.
    EXPECT_GT(read_so("寛", "ひろし").persons, read_so("寛", "ゆるるか").persons);
    // More given names are read まもる than まもり.
    EXPECT_GT(read_so("真守", "まもる").given_names_read_so,
              read_so("真守", "まもり").given_names_read_so);
    const auto love = index->Loanwords("ラブ");
    ASSERT_FALSE(love.empty());
    EXPECT_EQ(love[0].english.front(), "love");
    const auto moon = index->Words("十六夜");
    ASSERT_FALSE(moon.empty());
    EXPECT_EQ(moon[0].reading, "いざよい");
    const auto kazama = index->Kanji("颯");
    EXPECT_TRUE(std::any_of(kazama.begin(), kazama.end(), [](const KanjiReading& r) {
        return r.kind == KanjiReading::Kind::kChinese && r.reading == "さつ";
    }));
    EXPECT_TRUE(std::none_of(kazama.begin(), kazama.end(),
                             [](const KanjiReading& r) { return r.reading.empty(); }));
    // The reading of 唱える is not that of 唱 alone.
    const auto chant = index->Kanji("唱");
    EXPECT_TRUE(std::any_of(chant.begin(), chant.end(), [](const KanjiReading& r) {
        return r.kind == KanjiReading::Kind::kJapaneseWithEnding && r.reading == "となえる";
    }));
    // Foreign persons kept without the marks between their names; a name spelled first
    // as most persons' full names spell it (ジョン・レノン John), not as its own entry.
    const auto paul = index->ForeignName("ポールマッカートニー");
    EXPECT_TRUE(paul.IsPerson());
    ASSERT_FALSE(paul.names.empty());
    EXPECT_EQ(paul.names.front(), "Paul McCartney");
    const auto john = index->ForeignName("ジョン");
    ASSERT_FALSE(john.names.empty());
    EXPECT_EQ(john.names.front(), "John");
}

// Which English sounds like which katakana, as Japanese hears it.
TEST(LoanwordSound, EnglishThatSoundsLikeTheKatakanaMatches) {
    const struct {
        const char* romaji;
        const char* english;
        bool matches;
    } cases[] = {
        {"rabu", "love", true},
        {"hebi roteshon", "heavy rotation", true},
        {"kurisumasu ibu", "Christmas Eve", true},
        {"doraifurawa", "dry flower", true},
        {"iero", "yellow", true},
        {"suito", "sweet", true},
        {"churippu", "tulip", true},
        {"howaito", "white", true},
        {"awa", "hour", true},
        {"suitchi", "switch", true},
        {"matchi", "match", true},
        {"garu", "girl", true},
        {"onesuto", "honest", true},
        {"hanii", "honey", true},
        {"tema", "theme", true},
        {"katorikku", "Catholic", true},
        {"suriru", "thrill", true},
        {"karucha", "culture", true},
        {"faia", "fire", true},
        // ウイ, ウエ, ウオ beginning a word: the older spellings of wi, we, wo.
        {"uingu", "wing", true},
        {"uebu", "wave", true},
        {"uota", "water", true},
        // ッ stands for the consonant English has before the doubled one, or none.
        {"gubbai", "goodbye", true},
        {"debagga", "debugger", true},
        {"kukki", "cookie", true},
        {"beddo", "bed", true},
        {"sain", "sign", true},  // the g of gn unheard
        {"shigunaru", "signal", true},
        {"korasu", "chorus", true},  // a ch heard as k
        {"kabutomushi", "beetle", false},
        {"sayonara", "goodbye", false},
        {"sakura", "cherry blossom", false},
        {"hanamizuki", "flowering dogwood", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoanwordSoundMatch(c.romaji, c.english) >= 0.7, c.matches)
            << c.romaji << " / " << c.english << ": " << LoanwordSoundMatch(c.romaji, c.english)
            << " (" << RomajiConsonants(c.romaji) << " / " << EnglishConsonants(c.english) << ")";
    }
}

}  // namespace
}  // namespace musictidy
