#include "suggest/suffix_word_mend.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "suggest/dictionary_words.h"
#include "suggest/kana_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

std::size_t KanjiLength(const Morpheme& word) {
    const auto points = CodePointsFromUtf8(word.surface);
    return points && IsAllKanji(word.surface) ? points->size() : 0;
}

std::optional<WordReading> CommonReading(const std::vector<WordReading>& readings) {
    const auto common = std::find_if(readings.begin(), readings.end(),
                                     [](const WordReading& r) { return r.common; });
    return common == readings.end() ? std::nullopt : std::optional(*common);
}

// The noun and the suffix cut anew, or nothing where they are not cut so wrongly.
std::optional<std::pair<Morpheme, Morpheme>> CutAnew(const Morpheme& noun, const Morpheme& suffix,
                                                     const DictionaryIndex& index) {
    if (!IsNounSuffix(suffix) || noun.part_of_speech != "名詞" || noun.subdivision != "一般" ||
        noun.reading.empty()) {
        return std::nullopt;
    }
    const std::size_t length = KanjiLength(noun);
    if (length < 2 || KanjiLength(suffix) != 1 ||
        !index.Words(noun.surface + suffix.surface).empty()) {
        return std::nullopt;
    }
    const auto points = CodePointsFromUtf8(noun.surface);
    const std::string head = Utf8FromCodePoints(points->substr(0, length - 1));
    const std::string word = Utf8FromCodePoints(points->substr(length - 1)) + suffix.surface;
    // The word must read the suffix otherwise than MeCab did (物語 monogatari, not go):
    // where it reads it so too (恋人達: 人達 hitotachi), MeCab's cut may well be right.
    const auto word_reading = CommonReading(index.Words(word));
    if (!word_reading || suffix.reading.empty() ||
        word_reading->reading.ends_with(HiraganaOf(suffix.reading))) {
        return std::nullopt;
    }
    // The head as EDICT reads it, where MeCab read the noun so too.
    const std::string mecab = HiraganaOf(noun.reading);
    for (const WordReading& head_reading : index.Words(head)) {
        if (head_reading.reading.size() < mecab.size() && mecab.starts_with(head_reading.reading)) {
            return std::pair(DictionaryWord(head, head_reading.reading),
                             DictionaryWord(word, word_reading->reading));
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Morpheme> SuffixWordsMended(std::vector<Morpheme> morphemes,
                                        const DictionaryIndex& index) {
    for (std::size_t i = 0; i + 1 < morphemes.size(); ++i) {
        if (auto cut = CutAnew(morphemes[i], morphemes[i + 1], index)) {
            morphemes[i] = std::move(cut->first);
            morphemes[i + 1] = std::move(cut->second);
            ++i;
        }
    }
    return morphemes;
}

}  // namespace musictidy
