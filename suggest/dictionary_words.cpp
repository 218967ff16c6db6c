#include "suggest/dictionary_words.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "suggest/common_word_reading.h"
#include "suggest/cut_short_reading.h"
#include "suggest/kana_phrase.h"
#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "suggest/loanwords.h"
#include "suggest/suffix_word_mend.h"
#include "suggest/written_no.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// How many of MeCab's words, and how many characters, a word EDICT has is looked
// for over.
constexpr std::size_t kLongestCompound = 6;
constexpr std::size_t kLongestWord = 8;

// Nouns and prefixes; not a katakana word, which may be English; in an artist's name
// not the parts of a person's name.
bool Joinable(const Morpheme& morpheme, NameKind kind) {
    return (morpheme.part_of_speech == "名詞" || morpheme.part_of_speech == "接頭詞") &&
           !IsKatakanaWord(morpheme.surface) &&
           (kind == NameKind::kTitle || morpheme.name_part.empty());
}

// A word MeCab reads whole that begins with a katakana word (セーラー服, ビール瓶),
// split after it, so that the katakana can be English: "Sailor Fuku".
std::vector<Morpheme> KatakanaHeadsApart(const std::vector<Morpheme>& morphemes) {
    std::vector<Morpheme> apart;
    apart.reserve(morphemes.size());
    for (const Morpheme& morpheme : morphemes) {
        const auto points = CodePointsFromUtf8(morpheme.surface);
        std::size_t head = 0;
        while (points && head < points->size() && IsKatakana((*points)[head])) {
            ++head;
        }
        const std::string katakana =
            points ? Utf8FromCodePoints(points->substr(0, head)) : std::string();
        if (morpheme.part_of_speech != "名詞" || head < 2 || head == points->size() ||
            !IsKanji((*points)[head]) || !morpheme.reading.starts_with(katakana) ||
            !morpheme.pronunciation.starts_with(katakana)) {
            apart.push_back(morpheme);
            continue;
        }
        Morpheme loanword = morpheme;
        loanword.surface = katakana;
        loanword.reading = katakana;
        loanword.pronunciation = katakana;
        Morpheme rest = morpheme;
        rest.surface.erase(0, katakana.size());
        rest.reading.erase(0, katakana.size());
        rest.pronunciation.erase(0, katakana.size());
        apart.push_back(std::move(loanword));
        apart.push_back(std::move(rest));
    }
    return apart;
}

std::size_t KanjiCount(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    return points ? static_cast<std::size_t>(std::count_if(points->begin(), points->end(), IsKanji))
                  : 0;
}

// MeCab's reading of the words [begin, end) in hiragana; empty when it lacks one.
std::string MecabReading(const std::vector<Morpheme>& morphemes, std::size_t begin,
                         std::size_t end) {
    std::string reading;
    for (std::size_t i = begin; i < end; ++i) {
        if (morphemes[i].reading.empty()) {
            return {};
        }
        reading += HiraganaOf(morphemes[i].reading);
    }
    return reading;
}

// A reading chosen, and the next likeliest where the choice was not clear.
struct Chosen {
    std::string reading;
    std::string other;
};

// A reading EDICT gives a word: of its common readings where it marks some (一人
// hitori, not MeCab's ichinin), the one MeCab reads too, else the first; with the
// next where there were several to choose from and MeCab read none of them so.
std::optional<Chosen> ChosenWordReading(const std::vector<WordReading>& readings,
                                        const std::string& mecab) {
    const bool some_common = std::any_of(readings.begin(), readings.end(),
                                         [](const WordReading& r) { return r.common; });
    std::vector<std::string_view> candidates;
    for (const WordReading& reading : readings) {
        if ((reading.common || !some_common) &&
            std::find(candidates.begin(), candidates.end(), reading.reading) == candidates.end()) {
            candidates.push_back(reading.reading);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    if (std::find(candidates.begin(), candidates.end(), mecab) != candidates.end()) {
        return Chosen{mecab, {}};
    }
    Chosen choice{std::string(candidates.front()), {}};
    if (candidates.size() > 1) {
        choice.other = std::string(candidates[1]);
    }
    return choice;
}

// The reading most persons in ENAMDICT give a name written so, with the next where
// it is not clearly the likelier.
std::optional<Chosen> ChosenNameReading(const std::vector<NameReading>& names) {
    std::vector<std::pair<std::string_view, std::uint32_t>> by_reading;  // most persons each
    for (const NameReading& name : names) {
        if (!name.IsGivenName() && !name.IsSurname()) {
            continue;
        }
        const auto same = std::find_if(by_reading.begin(), by_reading.end(),
                                       [&name](const auto& r) { return r.first == name.reading; });
        if (same == by_reading.end()) {
            by_reading.emplace_back(name.reading, name.persons);
        } else {
            same->second = std::max(same->second, name.persons);
        }
    }
    if (by_reading.empty()) {
        return std::nullopt;
    }
    // The likeliest first; of as likely ones, ENAMDICT's first.
    std::stable_sort(by_reading.begin(), by_reading.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const bool clear = by_reading.size() == 1 || by_reading[1].second * 2 < by_reading[0].second;
    return Chosen{std::string(by_reading[0].first),
                  clear ? std::string() : std::string(by_reading[1].first)};
}

// Whether each of the words [begin, end) is one kanji.
bool EachOneKanji(const std::vector<Morpheme>& morphemes, std::size_t begin, std::size_t end) {
    return std::all_of(morphemes.begin() + static_cast<std::ptrdiff_t>(begin),
                       morphemes.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const Morpheme& word) { return IsOneKanji(word.surface); });
}

// The reading of a place ENAMDICT has, the one most persons bear as a surname first,
// with MeCab's reading as the other: a place is a guess.
std::optional<Chosen> ChosenPlaceReading(const std::vector<NameReading>& names,
                                         const std::string& mecab) {
    const NameReading* best = nullptr;
    for (const NameReading& name : names) {
        if (name.Is("p") && (best == nullptr || name.persons > best->persons)) {
            best = &name;
        }
    }
    if (best == nullptr || best->reading == mecab) {
        return std::nullopt;
    }
    return Chosen{std::string(best->reading), mecab};
}

// The kanji read one by one from KANJIDIC: a kanji alone by its Japanese reading (蕾
// tsubomi), else its Chinese-derived one (唱 sho, not the verb 唱える tonaeru), kanji
// together by their Chinese-derived ones. Empty when one has no reading.
std::string KanjiByKanji(std::string_view surface, const DictionaryIndex& index) {
    const auto points = CodePointsFromUtf8(surface);
    if (!points) {
        return {};
    }
    const auto preferred =
        points->size() == 1 ? KanjiReading::Kind::kJapanese : KanjiReading::Kind::kChinese;
    std::string reading;
    for (const char32_t kanji : *points) {
        const auto readings = index.Kanji(Utf8FromCodePoints(std::u32string(1, kanji)));
        if (readings.empty()) {
            return {};
        }
        const auto of_kind = [&readings](KanjiReading::Kind kind) {
            return std::find_if(readings.begin(), readings.end(),
                                [kind](const KanjiReading& r) { return r.kind == kind; });
        };
        auto found = of_kind(preferred);
        if (found == readings.end()) {
            found = of_kind(KanjiReading::Kind::kChinese);
        }
        reading += found != readings.end() ? found->reading : readings.front().reading;
    }
    return reading;
}

// Whether MeCab's words [begin, end), which EDICT has as one word, are written as one:
// where EDICT reads them otherwise (冬景色 fuyugeshiki, not fuyu keshiki), or where one
// of two is a kanji alone (夏祭り natsumatsuri); words read as usual stay apart
// (天体観測 tentai kansoku, 東京大学 tokyo daigaku).
bool WrittenAsOne(const std::vector<Morpheme>& morphemes, std::size_t begin, std::size_t end,
                  const Chosen& chosen) {
    if (chosen.reading != MecabReading(morphemes, begin, end)) {
        return true;
    }
    return end - begin == 2 && (KanjiCount(morphemes[begin].surface) == 1 ||
                                KanjiCount(morphemes[begin + 1].surface) == 1);
}

// Whether morphemes[end] may end the kanji [begin, end) as one word: MeCab reads a word
// it does not know kanji by kanji, and the kana after them, no particle, may be its
// ending (素, 晴, しい: 素晴しい, an older spelling of 素晴らしい).
bool EndsKanjiPieces(const std::vector<Morpheme>& morphemes, std::size_t begin, std::size_t end) {
    std::size_t kana = end;
    while (kana > begin && IsHiraganaWord(morphemes[kana].surface) &&
           morphemes[kana].part_of_speech != "助詞") {
        --kana;
    }
    return kana < end && kana >= begin + 1 && EachOneKanji(morphemes, begin, kana + 1);
}

// The words MeCab reads in pieces that EDICT has whole, read as EDICT reads them;
// `mended.other` is MeCab's own reading where EDICT had several.
void JoinCompounds(const std::vector<Morpheme>& morphemes, const DictionaryIndex& index,
                   NameKind kind, MendedReading& mended) {
    bool unclear = false;
    for (std::size_t i = 0; i < morphemes.size();) {
        std::string surface = morphemes[i].surface;
        std::string best_surface;
        std::optional<Chosen> best;
        std::size_t best_end = i + 1;
        for (std::size_t j = i + 1;
             Joinable(morphemes[i], kind) && j < morphemes.size() && j < i + kLongestCompound &&
             (Joinable(morphemes[j], kind) || EndsKanjiPieces(morphemes, i, j));
             ++j) {
            surface += morphemes[j].surface;
            const auto found = index.LookUpWord(surface);
            auto chosen = HasKanji(surface)
                              ? ChosenWordReading(found.readings, MecabReading(morphemes, i, j + 1))
                              : std::nullopt;
            // A place MeCab reads kanji by kanji (矢切 ya setsu) in a title: as ENAMDICT
            // reads the place (yagiri), a guess beside MeCab's reading.
            if (!chosen && kind == NameKind::kTitle && EachOneKanji(morphemes, i, j + 1)) {
                chosen =
                    ChosenPlaceReading(index.Names(surface), MecabReading(morphemes, i, j + 1));
            }
            if (chosen && WrittenAsOne(morphemes, i, j + 1, *chosen)) {
                best = std::move(chosen);
                best_surface = surface;
                best_end = j + 1;
            }
            if (!found.longer_words) {
                break;
            }
        }
        if (!best) {
            mended.morphemes.push_back(morphemes[i++]);
            continue;
        }
        unclear = unclear || !best->other.empty();
        mended.morphemes.push_back(DictionaryWord(best_surface, best->reading));
        i = best_end;
        // A word with its ending takes no suffix: MeCab took the noun after it for one
        // only as it misread the word (素晴しい愛: 愛 is a word of its own).
        if (i < morphemes.size() && IsNounSuffix(morphemes[i]) &&
            IsHiraganaWord(morphemes[i - 1].surface)) {
            mended.morphemes.push_back(morphemes[i++]);
            mended.morphemes.back().subdivision = "一般";
        }
    }
    if (unclear) {
        mended.other = morphemes;
    }
}

// Second halves of compounds MeCab reads as they are read alone or in Chinese-derived
// words: 越え, 日和, 笠 and 傘 after a noun are voiced (天城越え amagi goe, 群青日和
// gunjou biyori, 潮来笠 itako gasa), and 桜 after a noun that is no person's name
// (千本桜 senbonzakura); 行き after a place is yuki, bound for it (北国行き kitaguniyuki);
// 色 after a one-kanji word or a word in hiragana is iro, the colour (夏色 natsuiro, 恋色
// koiiro, さくら色 sakurairo), not the shoku of 特色.
void CompoundSecondHalves(std::vector<Morpheme>& morphemes) {
    for (std::size_t i = 1; i < morphemes.size(); ++i) {
        Morpheme& word = morphemes[i];
        const Morpheme& before = morphemes[i - 1];
        if (word.surface == "越え" && word.reading == "コエ" && before.part_of_speech == "名詞") {
            word = DictionaryWord(word.surface, "ごえ");
        } else if (word.surface == "日和" && word.reading == "ヒヨリ" &&
                   before.part_of_speech == "名詞") {
            word = DictionaryWord(word.surface, "びより");
        } else if ((word.surface == "笠" || word.surface == "傘") && word.reading == "カサ" &&
                   word.subdivision == "一般" && before.part_of_speech == "名詞") {
            word = DictionaryWord(word.surface, "がさ");
        } else if (word.surface == "桜" && word.reading == "サクラ" && word.subdivision == "一般" &&
                   before.part_of_speech == "名詞" && before.name_part.empty()) {
            word = DictionaryWord(word.surface, "ざくら");
            word.subdivision = "接尾";
        } else if (word.surface == "行き" && word.reading == "イキ" && IsNounSuffix(word)) {
            word = DictionaryWord(word.surface, "ゆき");
            word.subdivision = "接尾";
        } else if (word.surface == "色" && word.reading == "ショク" && IsNounSuffix(word) &&
                   (EachOneKanji(morphemes, i - 1, i) || IsHiraganaWord(before.surface))) {
            word = DictionaryWord(word.surface, "いろ");
            word.subdivision = "接尾";
        }
    }
}

// Nouns MeCab reads whole otherwise than EDICT, read as EDICT reads them: first those
// whose reading EDICT lacks, then those EDICT reads otherwise in common use, with
// MeCab's reading the other where nothing else was unclear.
void CommonNounReadings(MendedReading& mended, const DictionaryIndex& index) {
    std::vector<std::pair<std::size_t, std::string>> commoner;
    for (std::size_t i = 0; i < mended.morphemes.size(); ++i) {
        auto common = CommonReadingOfNoun(mended.morphemes[i], index);
        if (!common) {
            continue;
        }
        if (common->mecab_also_read) {
            commoner.emplace_back(i, std::move(common->reading));
            continue;
        }
        mended.morphemes[i] = DictionaryWord(mended.morphemes[i].surface, common->reading);
    }
    if (commoner.empty()) {
        return;
    }
    if (!mended.other) {
        mended.other = mended.morphemes;
    }
    for (const auto& [i, reading] : commoner) {
        mended.morphemes[i] = DictionaryWord(mended.morphemes[i].surface, reading);
    }
}

// A loanword written in hiragana (らいおんハート, ばななの涙), which MeCab cuts into
// pieces: in katakana, so that it is English as a loanword is, where it is a common
// one and EDICT has no Japanese word read so.
std::vector<Morpheme> HiraganaLoanwords(const std::vector<Morpheme>& morphemes,
                                        const DictionaryIndex& index) {
    constexpr std::size_t kLongestPieces = 6;
    constexpr std::size_t kShortestLoanword = 3;  // kana
    const Loanwords loanwords(index);
    std::vector<Morpheme> words;
    words.reserve(morphemes.size());
    for (std::size_t i = 0; i < morphemes.size();) {
        std::size_t found_end = i;
        std::string found_text;
        std::string text;
        // No loanword begins with the ending of a verb or adjective (逢いたくていま: たく
        // and て end 逢う, and ていま is no "theme").
        const bool ending =
            i > 0 && Inflects(morphemes[i - 1]) &&
            (morphemes[i].part_of_speech == "助詞" || morphemes[i].part_of_speech == "助動詞");
        for (std::size_t end = i; !ending && end < morphemes.size() && end < i + kLongestPieces &&
                                  IsHiraganaWord(morphemes[end].surface);) {
            text += morphemes[end++].surface;
            const auto kana = CodePointsFromUtf8(text);
            if (kana && kana->size() >= kShortestLoanword && !index.LookUpKanaWord(text).found &&
                loanwords.IsCommonLoanword(KatakanaFromKana(*kana))) {
                found_end = end;
                found_text = Utf8FromCodePoints(KatakanaFromKana(*kana));
            }
        }
        if (found_end > i) {
            words.push_back(DictionaryWord(found_text, HiraganaOf(found_text)));
            i = found_end;
        } else {
            words.push_back(morphemes[i++]);
        }
    }
    return words;
}

// An adjective written with its stem in katakana (ズルい, ウザい, スゴい), which MeCab
// takes for a noun and the verb い: one word where EDICT has it in kana (ずるい).
std::vector<Morpheme> KatakanaStemsJoined(const std::vector<Morpheme>& morphemes,
                                          const DictionaryIndex& index) {
    std::vector<Morpheme> joined;
    joined.reserve(morphemes.size());
    for (std::size_t i = 0; i < morphemes.size(); ++i) {
        if (i + 1 < morphemes.size() && morphemes[i + 1].surface == "い" &&
            IsKatakanaWord(morphemes[i].surface)) {
            const std::string reading = HiraganaOf(morphemes[i].surface) + "い";
            if (index.LookUpKanaWord(reading).found) {
                joined.push_back(DictionaryWord(morphemes[i].surface + "い", reading));
                ++i;
                continue;
            }
        }
        joined.push_back(morphemes[i]);
    }
    return joined;
}

// Whether MeCab read the word as a kanji of its own that a coined word of a title may
// be made of: a noun or a verb's stem, no number, pronoun, suffix or name.
bool IsKanjiOfACoinedWord(const Morpheme& word) {
    return (word.part_of_speech == "名詞" || word.part_of_speech == "動詞") &&
           word.subdivision != "数" && word.subdivision != "代名詞" && word.subdivision != "接尾" &&
           word.subdivision != "非自立" && word.name_part.empty() && IsOneKanji(word.surface);
}

// Kanji MeCab reads one by one, each as a word of its own, where neither it nor EDICT
// has the word they make: a title's coined word (創聖, 散歌), read as such words are,
// in the Chinese-derived readings (sosei, sanka). True when one was so read: a guess.
bool ReadCoinedWords(std::vector<Morpheme>& morphemes, const DictionaryIndex& index) {
    bool coined = false;
    for (std::size_t i = 0; i < morphemes.size(); ++i) {
        std::size_t end = i;
        std::string surface;
        while (end < morphemes.size() && IsKanjiOfACoinedWord(morphemes[end])) {
            surface += morphemes[end++].surface;
        }
        if (end - i < 2 || !index.LookUpWord(surface).readings.empty()) {
            continue;
        }
        const std::string reading = KanjiByKanji(surface, index);
        if (reading.empty()) {
            continue;
        }
        morphemes[i] = DictionaryWord(surface, reading);
        morphemes.erase(morphemes.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        morphemes.begin() + static_cast<std::ptrdiff_t>(end));
        coined = true;
    }
    return coined;
}

// In a song's title, 詩 as a word of its own is the song, uta, about as often as the
// poem, shi (名もなき詩, 鳥の詩): uta, with shi the other reading beside it.
void SongWordReadings(MendedReading& mended) {
    for (Morpheme& word : mended.morphemes) {
        if (word.surface != "詩" || word.reading != "シ" || mended.other) {
            continue;
        }
        mended.other = mended.morphemes;
        word = DictionaryWord(word.surface, "うた");
    }
}

// Words MeCab has no reading for given the dictionaries'. Where one was read one of
// several ways nearly as likely, `other` is the words read the next likeliest way.
struct UnknownWordsRead {
    bool kanji_alone = false;
    std::optional<std::vector<Morpheme>> other;
};

UnknownWordsRead ReadUnknownWords(const DictionaryIndex& index, NameKind kind,
                                  std::vector<Morpheme>& words) {
    UnknownWordsRead read;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Morpheme& word = words[i];
        if (!word.pronunciation.empty() || !IsAllKanji(word.surface)) {
            continue;
        }
        auto chosen = ChosenWordReading(index.Words(word.surface), {});
        if (!chosen && kind == NameKind::kArtist) {
            chosen = ChosenNameReading(index.Names(word.surface));
        }
        if (!chosen) {
            std::string reading = KanjiByKanji(word.surface, index);
            if (reading.empty()) {
                continue;
            }
            chosen = Chosen{std::move(reading), {}};
            read.kanji_alone = true;
        }
        if (!chosen->other.empty() && !read.other) {
            read.other = words;
            (*read.other)[i] = DictionaryWord(word.surface, chosen->other);
        } else if (read.other) {
            (*read.other)[i] = DictionaryWord(word.surface, chosen->reading);
        }
        words[i] = DictionaryWord(word.surface, chosen->reading);
    }
    return read;
}

}  // namespace

std::u32string SpokenKatakana(std::u32string_view kana) {
    constexpr std::u32string_view kURow = U"ウクグスズツヅヌフブプムユュルゥ";
    std::u32string katakana = KatakanaFromKana(kana);
    for (std::size_t i = 1; i < katakana.size(); ++i) {
        const char32_t before = katakana[i - 1];
        const bool o_before = HasVowelO(before);
        const bool u_before = kURow.find(before) != std::u32string_view::npos;
        if ((katakana[i] == U'ウ' && (o_before || u_before)) ||
            (katakana[i] == U'オ' && o_before)) {
            katakana[i] = U'ー';
        }
    }
    return katakana;
}

Morpheme DictionaryWord(std::string surface, std::string_view hiragana) {
    const auto points = CodePointsFromUtf8(hiragana);
    const std::u32string_view kana = points ? std::u32string_view(*points) : std::u32string_view();
    return {std::move(surface),
            "名詞",
            "一般",
            "*",
            {},
            Utf8FromCodePoints(KatakanaFromKana(kana)),
            Utf8FromCodePoints(SpokenKatakana(kana))};
}

// A title MeCab has as one noun made of words and the particle の (荒城の月, a song) is
// those words: 荒城, の, 月 ("Kojo no Tsuki"). A set word of one kanji on each side
// stays one (天の川 Amanogawa, 木の葉 Konoha).
std::vector<Morpheme> TitlesWithNoApart(const std::vector<Morpheme>& morphemes) {
    std::vector<Morpheme> words;
    for (const Morpheme& word : morphemes) {
        const auto points = CodePointsFromUtf8(word.surface);
        const auto no = points ? points->find(U'の') : std::u32string::npos;
        const auto reading_no = word.reading.find("ノ");
        const auto spoken_no = word.pronunciation.find("ノ");
        const bool apart = word.part_of_speech == "名詞" && no != std::u32string::npos && no > 0 &&
                           no + 1 < points->size() && (no >= 2 || points->size() - no - 1 >= 2) &&
                           points->find(U'の', no + 1) == std::u32string::npos &&
                           reading_no != std::string::npos &&
                           word.reading.find("ノ", reading_no + 1) == std::string::npos &&
                           spoken_no != std::string::npos &&
                           word.pronunciation.find("ノ", spoken_no + 1) == std::string::npos;
        if (!apart) {
            words.push_back(word);
            continue;
        }
        constexpr std::size_t kNoBytes = std::string_view("の").size();
        constexpr std::size_t kKatakanaNoBytes = std::string_view("ノ").size();
        const std::string before = Utf8FromCodePoints(points->substr(0, no));
        Morpheme first = word;
        first.surface = before;
        first.reading = word.reading.substr(0, reading_no);
        first.pronunciation = word.pronunciation.substr(0, spoken_no);
        Morpheme second = word;
        second.surface = word.surface.substr(before.size() + kNoBytes);
        second.reading = word.reading.substr(reading_no + kKatakanaNoBytes);
        second.pronunciation = word.pronunciation.substr(spoken_no + kKatakanaNoBytes);
        words.push_back(std::move(first));
        words.push_back({"の", "助詞", "連体化", "*", {}, "ノ", "ノ"});
        words.push_back(std::move(second));
    }
    return words;
}

MendedReading MendedWithDictionaries(const std::vector<Morpheme>& morphemes,
                                     const DictionaryIndex& index, NameKind kind) {
    MendedReading mended;
    // A title in hiragana alone is divided as EDICT reads it; an artist's name in
    // hiragana is one made-up word (いきものがかり), written as one.
    std::vector<Morpheme> words = WrittenNoApart(KatakanaStemsJoined(
        kind == NameKind::kTitle ? HiraganaLoanwords(TitlesWithNoApart(morphemes), index)
                                 : morphemes,
        index));
    if (kind == NameKind::kTitle) {
        words = KanaPhraseWords(SuffixWordsMended(std::move(words), index), index);
    }
    JoinCompounds(KatakanaHeadsApart(words), index, kind, mended);
    CutShortReadingsMended(mended.morphemes, index);
    if (kind == NameKind::kTitle) {
        CommonNounReadings(mended, index);
    }
    CompoundSecondHalves(mended.morphemes);
    const bool coined = kind == NameKind::kTitle && ReadCoinedWords(mended.morphemes, index);
    if (kind == NameKind::kTitle) {
        SongWordReadings(mended);
    }
    auto read = ReadUnknownWords(index, kind, mended.morphemes);
    mended.kanji_alone = read.kanji_alone || coined;
    if (mended.other) {
        ReadUnknownWords(index, kind, *mended.other);
    } else {
        mended.other = std::move(read.other);
    }
    return mended;
}

std::size_t DictionaryWordLength(std::u32string_view text, const DictionaryIndex& index) {
    std::size_t longest = 0;
    for (std::size_t length = 2; length <= std::min(text.size(), kLongestWord); ++length) {
        const std::string word = Utf8FromCodePoints(text.substr(0, length));
        const auto found = index.LookUpWord(word);
        if (HasKanji(word) && !found.readings.empty()) {
            longest = length;
        }
        if (!found.longer_words) {
            break;
        }
    }
    return longest;
}

}  // namespace musictidy
