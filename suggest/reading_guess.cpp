/*
 * Scans MeCab's words for signs that a reading was guessed: a numeral followed by a noun suffix,
 * or two single kanji side by side, neither a numeral.
 */
#include "suggest/reading_guess.h"

#include <string>

#include "suggest/kana_text.h"

namespace musictidy {

namespace {

bool IsNumber(const Morpheme& morpheme) {
    return morpheme.part_of_speech == "名詞" && morpheme.subdivision == "数";
}

}  // namespace

std::optional<SuggestionSource> ReadingGuess(const std::vector<Morpheme>& morphemes) {
    // Starting at 1 pairs each word with the one before, so fewer than two words yield nothing;
    // the first matching pair decides.
    for (std::size_t i = 1; i < morphemes.size(); ++i) {
        const Morpheme& before = morphemes[i - 1];
        const Morpheme& word = morphemes[i];
        if (IsNumber(before) && !IsNumber(word) && IsNounSuffix(word)) {
            return SuggestionSource::kGuessNumber;
        }
        if (IsOneKanji(before.surface) && IsOneKanji(word.surface) && !IsNumber(before) &&
            !IsNumber(word)) {
            return SuggestionSource::kGuessKanjiAlone;
        }
    }
    return std::nullopt;
}

bool GivenNameReadAsAWord(const std::vector<Morpheme>& morphemes) {
    // Exactly two words: a surname, then an all-kanji noun MeCab does not tag as a name part.
    return morphemes.size() == 2 && morphemes[0].name_part == "姓" &&
           morphemes[1].name_part.empty() && morphemes[1].part_of_speech == "名詞" &&
           IsAllKanji(morphemes[1].surface);
}

}  // namespace musictidy
