#include "suggest/written_no.h"

#include <string_view>

#include "suggest/kana_text.h"

namespace musictidy {

std::vector<Morpheme> WrittenNoApart(std::vector<Morpheme> morphemes) {
    constexpr std::string_view kNo = "乃";
    for (std::size_t i = 1; i < morphemes.size(); ++i) {
        const Morpheme& word = morphemes[i];
        if (!word.reading.empty() || !word.surface.starts_with(kNo) ||
            word.surface.size() == kNo.size() || !IsAllKanji(word.surface) ||
            morphemes[i - 1].part_of_speech != "名詞") {
            continue;
        }
        Morpheme rest = word;
        rest.surface = word.surface.substr(kNo.size());
        rest.subdivision = "一般";
        morphemes[i] = {std::string(kNo), "助詞", "連体化", "*", {}, "ノ", "ノ"};
        morphemes.insert(morphemes.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
        ++i;
    }
    return morphemes;
}

}  // namespace musictidy
