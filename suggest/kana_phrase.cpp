#include "suggest/kana_phrase.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "suggest/dictionary_words.h"
#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// The longest word looked for, in characters.
constexpr std::size_t kLongestWord = 10;
// A word EDICT does not mark as common counts for less than a common word as long; a
// particle for twice a letter, for a phrase has them between its words.
constexpr double kRareWord = 0.6;
constexpr double kParticle = 2.0;
// Between divisions that score the same, MeCab's is taken (どんな, とき, も; not どんな,
// と, きも): a little more for each character its own words cover.
constexpr double kMecabsOwn = 0.01;

// Whether MeCab's word, beginning with `first`, is one of those particles.
bool IsParticle(const Morpheme& word, char32_t first) {
    return word.part_of_speech == "助詞" && SpokenParticle(first).has_value() &&
           CodePointsFromUtf8(word.surface)->size() == 1;
}

// Whether a word may begin or end between text[at - 1] and text[at]: none begins with
// a small kana, ん or the long-vowel mark, none ends with the small っ (さっちゃん is
// one word, not さっ and ちゃん).
bool WordsMayMeetAt(std::u32string_view text, std::size_t at) {
    static constexpr std::u32string_view kNeverFirst = U"ぁぃぅぇぉゃゅょゎっんー";
    return at == 0 || at >= text.size() ||
           (kNeverFirst.find(text[at]) == std::u32string_view::npos && text[at - 1] != U'っ');
}

// Whether MeCab's word is one it does not know (ざんかの), or part of a name (きの): in
// hiragana, the latter too is far more often MeCab's guess for words it does not know.
bool IsGuessed(const Morpheme& word) {
    return word.reading.empty() || !word.name_part.empty() || word.subdivision == "固有名詞";
}

// A piece of the text: one of MeCab's words (`mecab` its index), a word EDICT reads
// so, a particle, or MeCab's words joined where they end where no word may.
struct Piece {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<std::size_t> mecab;
    bool particle = false;
};

double Length(std::size_t begin, std::size_t end) {
    const auto length = static_cast<double>(end - begin);
    return length * length;  // one long word is better than two short ones
}

Morpheme Word(std::u32string_view written, std::u32string_view hiragana, const Piece& piece) {
    if (piece.particle) {
        const std::u32string katakana = KatakanaFromKana(hiragana);
        return {Utf8FromCodePoints(written),
                "助詞",
                "格助詞",
                "*",
                {},
                Utf8FromCodePoints(katakana),
                Utf8FromCodePoints(*SpokenParticle(hiragana[0]))};
    }
    Morpheme word = DictionaryWord(Utf8FromCodePoints(written), Utf8FromCodePoints(hiragana));
    // An honorific after a word is written with it (たいやきくん Taiyakikun).
    static constexpr std::u32string_view kHonorifics[] = {U"さん", U"くん", U"ちゃん", U"さま"};
    if (piece.begin > 0 && std::find(std::begin(kHonorifics), std::end(kHonorifics), hiragana) !=
                               std::end(kHonorifics)) {
        word.subdivision = "接尾";
    }
    return word;
}

// EDICT reads set phrases as one (恋の歌 こいのうた) and words that begin with the
// particle の (野中 のなか): after the first word, no word begins with の, and no rare
// word holds one (a common one may: てのひら).
bool AcrossParticle(std::u32string_view text, std::size_t begin, std::size_t end, bool common) {
    if (begin > 0 && text[begin] == U'の') {
        return true;
    }
    return !common &&
           text.substr(begin + 1, end - begin - 2).find(U'の') != std::u32string_view::npos;
}

// The best division of the hiragana `text` into MeCab's words (mecab_at[i]: the index
// of the one beginning at i, morphemes.size() for none), EDICT's words and particles;
// nothing when none covers it all. For a run of katakana (`katakana`), only EDICT's
// common words, and none of one kana: a name would fall apart into them.
std::optional<std::vector<Piece>> BestDivision(std::u32string_view text,
                                               const std::vector<Morpheme>& morphemes,
                                               const std::vector<std::size_t>& mecab_at,
                                               const DictionaryIndex& index, bool katakana) {
    // best[i]: the best division of the first i characters, by its score.
    struct Division {
        double score = -1;
        Piece last;
    };
    std::vector<Division> best(text.size() + 1);
    best[0].score = 0;
    // A particle MeCab finds ending the text after an inflected word (なんでもないや)
    // ends it: no word of EDICT's takes it in (ないや, the infield). An inflected word
    // of one kana there is more often MeCab's misreading (ゆうやけこやけ: や, け).
    const std::size_t final_particle =
        morphemes.size() >= 2 && morphemes.back().subdivision == "終助詞" &&
                Inflects(morphemes[morphemes.size() - 2]) &&
                CodePointsFromUtf8(morphemes[morphemes.size() - 2].surface)->size() > 1
            ? text.size() - CodePointsFromUtf8(morphemes.back().surface)->size()
            : text.size();
    // A binding particle MeCab finds after an inflected word or its ending (やって, も)
    // is that particle: no word of EDICT's begins with it or takes it in (もうまく, the
    // retina, in なにやってもうまくいかない).
    std::vector<bool> particle_after_inflected(text.size() + 1, false);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t m = mecab_at[at];
        particle_after_inflected[at] =
            m > 0 && m < morphemes.size() && IsParticle(morphemes[m], text[at]) &&
            (morphemes[m].subdivision == "係助詞" || morphemes[m].subdivision == "副助詞") &&
            (Inflects(morphemes[m - 1]) || morphemes[m - 1].subdivision == "接続助詞");
    }
    const auto holds_such_particle = [&](std::size_t begin, std::size_t end) {
        return std::any_of(particle_after_inflected.begin() + static_cast<std::ptrdiff_t>(begin),
                           particle_after_inflected.begin() + static_cast<std::ptrdiff_t>(end),
                           [](bool particle) { return particle; });
    };
    const auto offer = [&best](const Piece& piece, double score) {
        const double total = best[piece.begin].score + score;
        if (total > best[piece.end].score + 1e-9) {
            best[piece.end] = {total, piece};
        }
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (best[at].score < 0 || !WordsMayMeetAt(text, at)) {
            continue;
        }
        if (const std::size_t m = mecab_at[at]; m < morphemes.size()) {
            std::size_t end = at + CodePointsFromUtf8(morphemes[m].surface)->size();
            if (WordsMayMeetAt(text, end)) {
                const double weight = IsGuessed(morphemes[m]) ? kRareWord : 1.0;
                offer({at, end, m, false},
                      (IsParticle(morphemes[m], text[at]) ? kParticle : weight * Length(at, end)) +
                          kMecabsOwn * static_cast<double>(end - at));
            } else {
                while (!WordsMayMeetAt(text, end) && mecab_at[end] < morphemes.size()) {
                    end += CodePointsFromUtf8(morphemes[mecab_at[end]].surface)->size();
                }
                offer({at, end, std::nullopt, false}, kRareWord * Length(at, end));
            }
        }
        if (SpokenParticle(text[at]) && WordsMayMeetAt(text, at + 1)) {
            offer({at, at + 1, std::nullopt, true}, kParticle);
        }
        for (std::size_t end = at + 1; end <= std::min(text.size(), at + kLongestWord); ++end) {
            const auto found = index.LookUpKanaWord(Utf8FromCodePoints(text.substr(at, end - at)));
            // A word of one kana is a common noun a particle follows (木の, 手を).
            const bool one_kana_noun =
                found.common && end < text.size() && SpokenParticle(text[end]).has_value();
            const bool allowed =
                katakana ? found.common && end > at + 1 : end > at + 1 || one_kana_noun;
            if (found.found && allowed && WordsMayMeetAt(text, end) &&
                !(at < final_particle && end > final_particle) && !holds_such_particle(at, end) &&
                !AcrossParticle(text, at, end, found.common)) {
                offer({at, end, std::nullopt, false},
                      (found.common ? 1.0 : kRareWord) * Length(at, end));
            }
            if (!found.longer_words) {
                break;
            }
        }
    }
    if (best.back().score < 0) {
        return std::nullopt;
    }
    std::vector<Piece> pieces;
    for (std::size_t end = text.size(); end > 0; end = pieces.back().begin) {
        pieces.push_back(best[end].last);
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

bool IsHiraganaMorpheme(const Morpheme& word) {
    return IsHiraganaWord(word.surface);
}

// MeCab's dependent verb of one kana after a word that does not inflect is a prefix it
// misread of the word after it: ゆうやけこやけ's こ and やけ are one word, こやけ.
void JoinStrayDependents(std::vector<Morpheme>& words) {
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        const Morpheme& stray = words[i];
        if (stray.subdivision != "非自立" || !Inflects(stray) || Inflects(words[i - 1]) ||
            CodePointsFromUtf8(stray.surface)->size() != 1 ||
            words[i + 1].part_of_speech == "助詞") {
            continue;
        }
        const std::string surface = stray.surface + words[i + 1].surface;
        words[i] = DictionaryWord(surface, surface);
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// MeCab's words from `begin` to `end`, all in hiragana, divided anew; nothing where
// MeCab's own division does as well.
std::optional<std::vector<Morpheme>> Divided(const std::vector<Morpheme>& morphemes,
                                             std::size_t begin, std::size_t end,
                                             const DictionaryIndex& index) {
    const std::vector<Morpheme> run(morphemes.begin() + static_cast<std::ptrdiff_t>(begin),
                                    morphemes.begin() + static_cast<std::ptrdiff_t>(end));
    std::u32string text;
    std::vector<std::size_t> mecab_at;  // the index of MeCab's word beginning at each character
    for (std::size_t i = 0; i < run.size(); ++i) {
        const auto surface = CodePointsFromUtf8(run[i].surface);
        mecab_at.resize(text.size() + surface->size(), run.size());
        mecab_at[text.size()] = i;
        text += *surface;
    }
    if (text.size() < 3) {
        return std::nullopt;
    }
    const auto pieces = BestDivision(text, run, mecab_at, index, false);
    if (!pieces || std::all_of(pieces->begin(), pieces->end(),
                               [](const Piece& p) { return p.mecab.has_value(); })) {
        return std::nullopt;
    }
    std::vector<Morpheme> words;
    for (const Piece& piece : *pieces) {
        const std::u32string_view hiragana =
            std::u32string_view(text).substr(piece.begin, piece.end - piece.begin);
        words.push_back(piece.mecab ? run[*piece.mecab] : Word(hiragana, hiragana, piece));
    }
    JoinStrayDependents(words);
    return words;
}

}  // namespace

std::vector<Morpheme> KanaPhraseWords(const std::vector<Morpheme>& morphemes,
                                      const DictionaryIndex& index) {
    if (std::all_of(morphemes.begin(), morphemes.end(), IsHiraganaMorpheme)) {
        return Divided(morphemes, 0, morphemes.size(), index).value_or(morphemes);
    }
    // Among other text, hiragana is mostly endings and particles MeCab reads well; a run
    // of it is divided anew only where MeCab does not know a word in it (さざんかの宿),
    // or where it begins the text, so ends nothing (ほたるの光, not ほた, る, の).
    std::vector<Morpheme> words;
    for (std::size_t i = 0; i < morphemes.size();) {
        std::size_t end = i;
        while (end < morphemes.size() && IsHiraganaMorpheme(morphemes[end])) {
            ++end;
        }
        const bool divide =
            i == 0 || std::any_of(morphemes.begin() + static_cast<std::ptrdiff_t>(i),
                                  morphemes.begin() + static_cast<std::ptrdiff_t>(end),
                                  [](const Morpheme& m) { return m.reading.empty(); });
        if (const auto divided =
                divide && end > i ? Divided(morphemes, i, end, index) : std::nullopt) {
            words.insert(words.end(), divided->begin(), divided->end());
            i = end;
            continue;
        }
        do {
            words.push_back(morphemes[i++]);
        } while (i < end);
    }
    return words;
}

std::optional<std::vector<Morpheme>> KatakanaPhraseWords(std::u32string_view katakana,
                                                         const DictionaryIndex& index,
                                                         bool after_words) {
    const auto hiragana = CodePointsFromUtf8(HiraganaOf(Utf8FromCodePoints(katakana)));
    if (!hiragana || hiragana->size() != katakana.size()) {
        return std::nullopt;
    }
    const std::vector<std::size_t> none(hiragana->size(), 0);
    const auto pieces = BestDivision(*hiragana, {}, none, index, true);
    // A word, then a particle after it (not トトロ as ト, トロ), or after other words
    // the ノ that stands for の, then a word (夜空ノムコウ; not モトコ as モ, トコ); or
    // that ノ alone between kanji (天ノ弱, 風ノ唄).
    const bool lone_no = katakana == U"ノ";
    const bool leading_no = after_words && katakana.front() == U'ノ';
    if (!pieces ||
        (!lone_no && (pieces->size() < 2 || (pieces->front().particle && !leading_no))) ||
        std::none_of(pieces->begin(), pieces->end(), [](const Piece& p) { return p.particle; })) {
        return std::nullopt;
    }
    std::vector<Morpheme> words;
    for (const Piece& piece : *pieces) {
        const std::size_t length = piece.end - piece.begin;
        words.push_back(Word(katakana.substr(piece.begin, length),
                             std::u32string_view(*hiragana).substr(piece.begin, length), piece));
    }
    return words;
}

}  // namespace musictidy
