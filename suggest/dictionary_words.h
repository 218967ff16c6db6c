#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suggest/dictionary_index.h"
#include "suggest/morpheme.h"
#include "suggest/name_kind.h"

namespace musictidy {

// MeCab's reading of a text mended with the dictionaries.
struct MendedReading {
    std::vector<Morpheme> morphemes;
    // The words read another way, where the dictionaries had several readings and
    // nothing to choose between them by; nothing when the choice was clear.
    std::optional<std::vector<Morpheme>> other;
    // Whether a word was read kanji by kanji from KANJIDIC: a guess.
    bool kanji_alone = false;
};

// A katakana word at the head of a word MeCab reads whole set apart (セーラー服: セーラー,
// 服), then nouns MeCab reads in pieces that EDICT has as one word, read as EDICT reads it
// (古時計 ふるどけい, not こ + とけい; 十六夜 いざよい), and words MeCab cannot read at
// all given a reading: EDICT's, a name's as most persons in ENAMDICT read it (an
// artist), else their kanji's from KANJIDIC (颯 hayate or satsu). Persons' names MeCab
// finds are left to ENAMDICT.
MendedReading MendedWithDictionaries(const std::vector<Morpheme>& morphemes,
                                     const DictionaryIndex& index, NameKind kind);

// Kana as spoken, in katakana: a long o or u written ー (おおきな オーキナ, ふうせん
// フーセン, カゲロウ カゲロー), the ei kept for the romanisation to write.
std::u32string SpokenKatakana(std::u32string_view kana);

// A noun read as a dictionary reads it (hiragana), spoken as MeCab would speak it:
// おおきな is オーキナ.
Morpheme DictionaryWord(std::string surface, std::string_view hiragana);

// How many characters long the longest word EDICT writes with kanji is that begins
// the text; 0 when there is none.
std::size_t DictionaryWordLength(std::u32string_view text, const DictionaryIndex& index);

}  // namespace musictidy
