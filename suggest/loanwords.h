#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "suggest/dictionary_index.h"
#include "suggest/name_kind.h"

namespace musictidy {

// English loanwords written in katakana, in the English they come from: ラブ
// "Love", ヘビーローテーション "Heavy Rotation". A word counts as a loanword when one
// of EDICT's English words for it sounds like it (loanword_sound.h); the best
// sounding is taken (アイドル "Idol", not "idle"). A compound EDICT lacks is split
// into words it has (ワンダフルワールド "Wonderful World"), Japanese words among
// them in romaji (オトナブルー "Otona Blue"). A foreign name EDICT lacks is written
// as ENAMDICT writes it (ホイットニー "Whitney", ハリウッド "Hollywood").
class Loanwords {
public:
    explicit Loanwords(const DictionaryIndex& index) : index_(index) {}

    // The English of a run of katakana, each word capitalised; nothing when it is not
    // a loanword (カブトムシ, サヨナラ) or not one EDICT knows. In a title a Japanese
    // word of two kana may stand beside a loanword (ボクノート "Boku Note"); in a
    // band's name, made up as they are, it may not (ウルフルズ).
    std::optional<std::string> English(std::u32string_view katakana,
                                       NameKind kind = NameKind::kArtist) const;

    // Whether the katakana is a common word EDICT has whose English sounds like it
    // (ライオン "lion").
    bool IsCommonLoanword(std::u32string_view katakana) const {
        const auto word = Word(katakana, false);
        return word && word->common;
    }

    // The first of the foreign names ENAMDICT gives the whole katakana (マイケル
    // "Michael") that sounds like it; nothing for none, or, given_names_only, where
    // ENAMDICT has no given name so written.
    std::optional<std::string> ForeignName(std::u32string_view katakana,
                                           bool given_names_only) const;

    // A title's word EDICT lacks, made of a coined word and a common loanword after
    // it (ジャパリパーク "Japari Park"): the coined word's romaji and the loanword's English.
    std::optional<std::string> CoinedWordAndLoanword(std::u32string_view katakana) const;

    // A small English word that joins others (ユア "Your", オブ "of"), capitalised as in
    // a title (`first`: the title's first word); nothing for any other katakana.
    static std::optional<std::string> SmallWord(std::u32string_view katakana, bool first);

private:
    struct Match {
        std::string english;
        double score = 0;
        bool common = false;  // EDICT marks the word common
    };
    // part: a word within a compound. A plural EDICT has in the singular too.
    std::optional<Match> Word(std::u32string_view katakana, bool part) const;
    std::optional<Match> SoundingWord(std::u32string_view katakana, bool part) const;
    // The katakana split into words EDICT has, at least one of them a loanword.
    std::optional<std::string> Compound(std::u32string_view katakana, NameKind kind) const;
    // How EDICT has the katakana as a Japanese word, a part of a compound that stays
    // romaji: written so (サクラ), or read so as a common word (スキマ 隙間, ボク 僕).
    enum class JapaneseWord { kNone, kWritten, kRead };
    JapaneseWord JapaneseWordOf(std::u32string_view katakana, NameKind kind) const;

    const DictionaryIndex& index_;
};

}  // namespace musictidy
