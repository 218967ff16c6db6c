#include "suggest/romaji_words.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "suggest/dictionary_words.h"
#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

bool IsKana(char32_t c) {
    return IsHiragana(c) || IsKatakana(c);
}

bool IsWrittenInHiragana(const std::vector<Morpheme>& morphemes) {
    return std::all_of(morphemes.begin(), morphemes.end(),
                       [](const Morpheme& morpheme) { return IsHiraganaWord(morpheme.surface); });
}

// Whether a word is written together with the one before it.
bool JoinsPrevious(const Morpheme& previous, const Morpheme& morpheme, NameKind kind) {
    if (previous.part_of_speech == "接頭詞") {
        // No particle follows a prefix: MeCab took a word for one (悪ノ娘: 悪 aku).
        return morpheme.part_of_speech != "助詞";
    }
    const std::string& pos = morpheme.part_of_speech;
    const std::string& sub = morpheme.subdivision;
    if (morpheme.surface == "ん" && pos == "名詞" && sub == "非自立") {
        return true;  // the の of explanation, spoken ん: 呼ぶんだ yobun da, 好きなんだ suki nan da
    }
    if (pos == "助動詞") {
        // A name has no auxiliary verbs: one found after a part of it is the end of a
        // given name the dictionary reads apart (竹内まりや).
        return (kind == NameKind::kArtist && !previous.name_part.empty()) || Inflects(previous);
    }
    if (pos == "助詞" && sub == "接続助詞") {
        // The te-form and the conditional: 向いて, 負けないで, 会えば.
        const std::string& s = morpheme.surface;
        return Inflects(previous) && (s == "て" || s == "で" || s == "ば");
    }
    if (pos == "動詞" && sub == "非自立") {
        // Contracted forms only: 愛してる, 行っちゃう; いる, くる, しまう stand alone.
        const std::string& r = morpheme.reading;
        return r.starts_with("テ") || r.starts_with("デ") || r.starts_with("チャ") ||
               r.starts_with("ジャ");
    }
    // A suffix is written with the word it follows; after a particle written apart or a
    // sign, MeCab took a word for one (ロストワンの号哭: 号 gou), which stands apart too.
    const bool after_particle_apart =
        previous.part_of_speech == "助詞" && previous.subdivision != "接続助詞";
    return sub == "接尾" && (pos == "名詞" || pos == "動詞" || pos == "形容詞") &&
           !after_particle_apart && previous.part_of_speech != "記号";
}

bool IsParticleOrCopula(const Morpheme& morpheme) {
    return morpheme.part_of_speech == "助詞" ||
           (morpheme.part_of_speech == "助動詞" &&
            (morpheme.conjugation_type == "特殊・ダ" || morpheme.conjugation_type == "特殊・デス" ||
             morpheme.conjugation_type == "特殊・ヤ"));
}

bool EndsInO(std::u32string_view kana) {
    return !kana.empty() && HasVowelO(kana.back());
}

// The kana a morpheme is romanised from: its pronunciation, but with the ei that
// the pronunciation writes as a long e (セー for セイ) kept. An unknown word written
// in kana alone is read as written, its long vowels long. Nothing for other unknown
// words.
std::optional<std::u32string> SpokenKana(const Morpheme& morpheme) {
    if (morpheme.pronunciation.empty()) {
        auto surface = CodePointsFromUtf8(morpheme.surface);
        if (!surface || surface->empty() ||
            !std::all_of(surface->begin(), surface->end(), IsKana)) {
            return std::nullopt;
        }
        // Its long vowels long, as a dictionary's word is spoken (トウキョウ トーキョー).
        return SpokenKatakana(*surface);
    }
    auto spoken = CodePointsFromUtf8(morpheme.pronunciation);
    const auto reading = CodePointsFromUtf8(morpheme.reading);
    if (!spoken) {
        return std::nullopt;
    }
    if (reading && reading->size() == spoken->size()) {
        for (std::size_t i = 0; i < spoken->size(); ++i) {
            if ((*spoken)[i] == U'ー' && (*reading)[i] == U'イ') {
                (*spoken)[i] = U'イ';
            }
        }
    }
    return spoken;
}

// The geographic words a place's name ends with, written apart from it: 襟裳岬
// "Erimo Misaki", 津軽海峡 "Tsugaru Kaikyo", 能登半島 "Noto Hanto", 津軽平野 "Tsugaru
// Heiya", 志賀高原 "Shiga Kogen".
struct PlaceWord {
    std::string_view surface;
    std::string_view reading;
    std::string_view pronunciation;
};
constexpr PlaceWord kPlaceWords[] = {
    {"岬", "ミサキ", "ミサキ"},       {"海峡", "カイキョウ", "カイキョー"},
    {"半島", "ハントウ", "ハントー"}, {"海岸", "カイガン", "カイガン"},
    {"平野", "ヘイヤ", "ヘイヤ"},     {"高原", "コウゲン", "コーゲン"},
    {"盆地", "ボンチ", "ボンチ"},     {"諸島", "ショトウ", "ショトー"},
};

// The morphemes with a place's name MeCab reads as one word split before its
// geographic word, where the reading ends with that word's.
std::vector<Morpheme> PlaceWordsApart(const std::vector<Morpheme>& morphemes) {
    std::vector<Morpheme> apart;
    apart.reserve(morphemes.size());
    for (const Morpheme& morpheme : morphemes) {
        const auto word = std::find_if(
            std::begin(kPlaceWords), std::end(kPlaceWords), [&morpheme](const PlaceWord& place) {
                return morpheme.subdivision == "固有名詞" &&
                       morpheme.surface.size() > place.surface.size() &&
                       morpheme.surface.ends_with(place.surface) &&
                       morpheme.reading.size() > place.reading.size() &&
                       morpheme.reading.ends_with(place.reading) &&
                       morpheme.pronunciation.size() > place.pronunciation.size() &&
                       morpheme.pronunciation.ends_with(place.pronunciation);
            });
        if (word == std::end(kPlaceWords)) {
            apart.push_back(morpheme);
            continue;
        }
        Morpheme name = morpheme;
        name.surface.resize(name.surface.size() - word->surface.size());
        name.reading.resize(name.reading.size() - word->reading.size());
        name.pronunciation.resize(name.pronunciation.size() - word->pronunciation.size());
        Morpheme place = morpheme;
        place.surface = word->surface;
        place.reading = word->reading;
        place.pronunciation = word->pronunciation;
        place.subdivision = "一般";
        apart.push_back(std::move(name));
        apart.push_back(std::move(place));
    }
    return apart;
}

}  // namespace

std::optional<std::vector<RomajiWord>> RomajiWords(const std::vector<Morpheme>& analysed,
                                                   NameKind kind) {
    const std::vector<Morpheme> morphemes = PlaceWordsApart(analysed);
    const bool one_word = kind == NameKind::kArtist && IsWrittenInHiragana(morphemes);
    std::vector<std::u32string> word_kana;
    std::vector<RomajiWord> words;
    for (std::size_t i = 0; i < morphemes.size(); ++i) {
        const Morpheme& morpheme = morphemes[i];
        // The quoting particle と and the verb いう, which the dictionary takes as one
        // word and pronounces "toyuu": written as two, as read ("Ai to Iu Na").
        if (!one_word && morpheme.part_of_speech == "助詞" && morpheme.reading == "トイウ") {
            word_kana.push_back(U"ト");
            words.push_back({"", true});
            word_kana.push_back(U"イウ");
            words.push_back({"", false});
            continue;
        }
        auto kana = SpokenKana(morpheme);
        if (!kana) {
            return std::nullopt;
        }
        const bool joins = i > 0 && (one_word || JoinsPrevious(morphemes[i - 1], morpheme, kind));
        if (joins) {
            // The volitional う after an o lengthens it: 歩こう "arukou" is "aruko".
            if (morpheme.part_of_speech == "助動詞" && *kana == U"ウ" &&
                EndsInO(word_kana.back())) {
                kana->assign(1, U'ー');
            }
            word_kana.back() += *kana;
        } else {
            word_kana.push_back(std::move(*kana));
            words.push_back({"", IsParticleOrCopula(morpheme)});
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto romaji = RomaniseKana(word_kana[i]);
        if (!romaji || romaji->empty()) {
            return std::nullopt;
        }
        words[i].text = std::move(*romaji);
    }
    return words;
}

}  // namespace musictidy
