#pragma once

#include <cstdint>
#include <string_view>

namespace musictidy::dictionary_index {

// The name, word and loanword index, made at build time from ENAMDICT, EDICT and
// KANJIDIC and read in place (mapped, never parsed whole). All numbers are
// little-endian uint32.
//
//   magic (kMagic, kMagicSize bytes, zero-padded)
//   2 * kTableCount table headers: entry count, offset of its offset array, offset of
//     its text, size of its text; the kTableCount tables, then their samples
//   per table: entry count + 1 offsets into its text, then the text.
//
// An entry's text is its key (the headword, UTF-8), a NUL, then its records, each
// ended by '\n', fields separated by '\t'. Keys are sorted bytewise, each once.
// A table's sample holds the key of every kSampleStride-th entry (0, 64, 128, ...) and
// no records: a search looks there first and then among kSampleStride entries, so
// that it reads a few pages of the file, not pages all over it.
//
// Names (ENAMDICT persons' and their parts' names): types, reading in hiragana,
// romaji as ENAMDICT writes it, how many full names of persons in ENAMDICT read
// this headword so (a measure of how usual the reading is), how many surnames and
// how many given names ENAMDICT reads so (how usual the reading is for any name).
// Loanwords (EDICT katakana headwords): "P" for a common word or "-", then its
// English words, likeliest source first, separated by '|'; none for an onomatopoeic
// word (ニャン), which is Japanese.
// Words (EDICT headwords with kanji): "P" for a common word or "-", then its
// reading in hiragana; one record per reading, in EDICT's order.
// Kanji (KANJIDIC): the kind of reading ("k" Japanese, "w" Japanese with the kana
// written after the kanji, "o" Chinese-derived, "n" in names only), then the reading
// in hiragana without its okurigana mark; in KANJIDIC's order.
// Kana words (EDICT's readings, and its headwords written in hiragana, as hiragana):
// "P" when one of the words read so is a common word, else "-".
// Foreign names (ENAMDICT headwords in katakana, マイケル): ENAMDICT's types of the
// name ("m", "p,s"), then its names in Latin letters, likeliest first, separated by
// '|', then how many persons' full names in ENAMDICT spell it as the first.
inline constexpr std::string_view kMagic = "musictidy dictionary index 8\n";
inline constexpr std::size_t kMagicSize = 32;
inline constexpr std::uint32_t kTableCount = 6;
inline constexpr std::uint32_t kSampleStride = 64;
inline constexpr std::uint32_t kNamesTable = 0;
inline constexpr std::uint32_t kLoanwordsTable = 1;
inline constexpr std::uint32_t kWordsTable = 2;
inline constexpr std::uint32_t kKanjiTable = 3;
inline constexpr std::uint32_t kKanaWordsTable = 4;
inline constexpr std::uint32_t kForeignNamesTable = 5;

}  // namespace musictidy::dictionary_index
