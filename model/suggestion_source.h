#pragma once

#include <cstdint>

namespace musictidy {

// Where a suggested English name came from, the surest first. The guesses come
// last: each says why the suggester could not be sure.
enum class SuggestionSource : std::uint8_t {
    kAsWritten,         // written in Latin letters already
    kRemembered,        // a correction the user made before (names.tsv)
    kReadingTag,        // the reading the file's own tags give
    kLibrarySpelling,   // the spelling the library uses for the same artist
    kKnownArtist,       // the program's own list of artists
    kKnownTitle,        // the program's own list of song titles
    kPersonsName,       // a person ENAMDICT knows
    kDictionaryWord,    // an EDICT word or loanword
    kReading,           // MeCab's reading of words it knows
    kGuessTwoReadings,  // two readings with close evidence
    kGuessNameSplit,    // a name split into a surname and a given name
    kGuessKanjiAlone,   // kanji read one by one
    kGuessNumber,       // a number with a counter, read as digits
    kGuessLoanword,     // a loanword whose English is not clear
    kCount,
};

constexpr bool IsGuess(SuggestionSource source) noexcept {
    return source >= SuggestionSource::kGuessTwoReadings && source < SuggestionSource::kCount;
}

// The less sure of two sources: what a name made of both parts can claim.
constexpr SuggestionSource LessSure(SuggestionSource a, SuggestionSource b) noexcept {
    return a > b ? a : b;
}

}  // namespace musictidy
