#include "suggest/cut_short_reading.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "suggest/dictionary_words.h"
#include "suggest/kana_text.h"

namespace musictidy {

namespace {

constexpr std::string_view kSmallTsu = "ッ";

// Whether the word is a form of する (し, さ, す, せ), which the cut reading sounds before.
bool IsSuru(const Morpheme& word) {
    return word.part_of_speech == "動詞" &&
           (word.surface.starts_with("し") || word.surface.starts_with("さ") ||
            word.surface.starts_with("す") || word.surface.starts_with("せ"));
}

// EDICT's reading of the word whole: the cut reading with the kana the ッ stood for, in
// the order those sounds are most often cut; else EDICT's common reading (欲 よく, of
// 欲する ほっする).
std::optional<std::string> WholeReading(const Morpheme& word, const DictionaryIndex& index) {
    const std::vector<WordReading> readings = index.Words(word.surface);
    const std::string cut =
        HiraganaOf(word.reading.substr(0, word.reading.size() - kSmallTsu.size()));
    for (const std::string_view ending : {"つ", "ち", "く", "き"}) {
        const std::string whole = cut + std::string(ending);
        if (std::any_of(readings.begin(), readings.end(),
                        [&whole](const WordReading& r) { return r.reading == whole; })) {
            return whole;
        }
    }
    const auto common = std::find_if(readings.begin(), readings.end(),
                                     [](const WordReading& r) { return r.common; });
    if (common == readings.end()) {
        return std::nullopt;
    }
    return std::string(common->reading);
}

}  // namespace

void CutShortReadingsMended(std::vector<Morpheme>& morphemes, const DictionaryIndex& index) {
    for (std::size_t i = 0; i < morphemes.size(); ++i) {
        Morpheme& word = morphemes[i];
        const bool before_suru = i + 1 < morphemes.size() && IsSuru(morphemes[i + 1]);
        if (word.part_of_speech != "名詞" || word.subdivision != "サ変接続" || before_suru ||
            !word.reading.ends_with(kSmallTsu) || word.reading.size() == kSmallTsu.size()) {
            continue;
        }
        if (auto whole = WholeReading(word, index)) {
            word = DictionaryWord(word.surface, *whole);
        }
    }
}

}  // namespace musictidy
