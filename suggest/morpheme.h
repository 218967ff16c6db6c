#pragma once

#include <string>

namespace musictidy {

// One word of a Japanese text as the morphological analyser reads it.
struct Morpheme {
    std::string surface;
    // Part of speech (名詞, 動詞, 助詞, ...) and its first subdivision (自立, 接尾, ...).
    std::string part_of_speech;
    std::string subdivision;
    // How an inflecting word inflects (特殊・ダ for the copula だ/な); "*" for others.
    std::string conjugation_type;
    // For a person's name, which part it is: 姓 (family name), 名 (given name) or 一般
    // (a whole name); empty for other words.
    std::string name_part;
    // In katakana; empty when the dictionary does not know the word. The
    // pronunciation writes long vowels with ー and particles as spoken (は ワ).
    std::string reading;
    std::string pronunciation;
};

// Whether the word inflects: a verb, an adjective or an auxiliary verb.
inline bool Inflects(const Morpheme& morpheme) {
    return morpheme.part_of_speech == "動詞" || morpheme.part_of_speech == "形容詞" ||
           morpheme.part_of_speech == "助動詞";
}

// Whether the word is a noun suffix (様, 風, さん): it belongs to the word before it.
inline bool IsNounSuffix(const Morpheme& morpheme) {
    return morpheme.part_of_speech == "名詞" && morpheme.subdivision == "接尾";
}

}  // namespace musictidy
