#include "suggest/common_word_reading.h"

#include <algorithm>
#include <string_view>

#include "suggest/kana_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// A common noun, or one MeCab takes for a surname before another word (深海 as the
// surname fukaumi in 深海少女, where it is the deep sea, shinkai).
bool IsPlainNoun(const Morpheme& word) {
    return word.part_of_speech == "名詞" &&
           (((word.subdivision == "一般" || word.subdivision == "サ変接続" ||
              word.subdivision == "形容動詞語幹") &&
             word.name_part.empty()) ||
            word.name_part == "姓");
}

}  // namespace

std::optional<CommonWordReading> CommonReadingOfNoun(const Morpheme& word,
                                                     const DictionaryIndex& index) {
    // EDICT marks a kanji alone common under the word it writes first (街 is machi as
    // often as gai, but machi is common as 町): only words of two kanji and more.
    if (!IsPlainNoun(word) || word.reading.empty()) {
        return std::nullopt;
    }
    const auto points = CodePointsFromUtf8(word.surface);
    if (!points || points->size() < 2 || !std::all_of(points->begin(), points->end(), IsKanji)) {
        return std::nullopt;
    }
    const std::vector<WordReading> readings = index.Words(word.surface);
    if (readings.empty()) {
        return std::nullopt;
    }
    const std::string mecab = HiraganaOf(word.reading);
    const auto read_so = [&mecab](const WordReading& r) { return r.reading == mecab; };
    const auto common = [](const WordReading& r) { return r.common; };
    const auto first_common = std::find_if(readings.begin(), readings.end(), common);
    const bool mecab_known = std::any_of(readings.begin(), readings.end(), read_so);
    if (!mecab_known) {
        // A surname's reading EDICT lacks may still be the word's (飛鳥 asuka, not the
        // rare word hichou): only a common word is taken over it (深海 shinkai).
        if (first_common == readings.end() && !word.name_part.empty()) {
            return std::nullopt;
        }
        const WordReading& edict =
            first_common != readings.end() ? *first_common : readings.front();
        return CommonWordReading{std::string(edict.reading), false};
    }
    const bool mecab_common =
        std::any_of(readings.begin(), readings.end(),
                    [&](const WordReading& r) { return r.common && read_so(r); });
    if (mecab_common || first_common == readings.end()) {
        return std::nullopt;
    }
    return CommonWordReading{std::string(first_common->reading), true};
}

}  // namespace musictidy
