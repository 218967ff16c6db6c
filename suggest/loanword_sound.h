#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// How much an English word or phrase sounds like a katakana word written in romaji
// ("rabu sutori" and "love story"): 1 for the same consonants in the same order,
// less for each consonant added, dropped or changed, as Japanese hears English (l as
// r, v as b, th as s, the r after a vowel unheard, vowels put between consonants).
// A loanword's English matches its katakana; a Japanese word's English does not
// (kabutomushi, "beetle").
double LoanwordSoundMatch(std::string_view romaji, std::string_view english);

// The consonants as a Japanese ear hears them, one letter each; for tests.
std::string EnglishConsonants(std::string_view english);
std::string RomajiConsonants(std::string_view romaji);

}  // namespace musictidy
