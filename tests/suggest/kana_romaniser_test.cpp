// Kana to modified Hepburn, with no dictionary involved.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "suggest/kana_romaniser.h"

namespace musictidy {
namespace {

struct KanaCase {
    const char32_t* kana;
    std::optional<std::string> romaji;
};

class KanaRomaniser : public ::testing::TestWithParam<KanaCase> {};

TEST_P(KanaRomaniser, Romanises) {
    EXPECT_EQ(RomaniseKana(GetParam().kana), GetParam().romaji);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KanaRomaniser,
    ::testing::Values(
        KanaCase{U"シチツフジヂヅ", "shichitsufujijizu"}, KanaCase{U"しちつふ", "shichitsufu"},
        KanaCase{U"キャキュキョ", "kyakyukyo"}, KanaCase{U"シャチャジャ", "shachaja"},
        KanaCase{U"ニャリョビュ", "nyaryobyu"}, KanaCase{U"ヲ", "o"},
        KanaCase{U"ファフィフェフォ", "fafifefo"}, KanaCase{U"ティディトゥ", "tiditu"},
        KanaCase{U"フューチャー", "fyucha"}, KanaCase{U"デュエット", "dyuetto"},
        KanaCase{U"ウィウェウォ", "wiwewo"}, KanaCase{U"ヴァヴ", "vavu"},
        KanaCase{U"シェジェチェ", "shejeche"},
        // ッ doubles the next consonant, before ch as t; where none follows it is dropped.
        KanaCase{U"ガッコウ", "gakkou"}, KanaCase{U"マッチャ", "matcha"},
        KanaCase{U"ハッピー", "happi"}, KanaCase{U"アッ", "a"},
        // ン before a vowel or y.
        KanaCase{U"ゲンイン", "gen'in"}, KanaCase{U"キンヨウ", "kin'you"},
        KanaCase{U"シンブン", "shinbun"}, KanaCase{U"ホン", "hon"},
        // ー is dropped.
        KanaCase{U"トーキョー", "tokyo"},
        // Small kana on their own.
        KanaCase{U"ァ", "a"}, KanaCase{U"キェ", "kie"},
        // Anything but kana.
        KanaCase{U"東京", std::nullopt}, KanaCase{U"abc", std::nullopt},
        KanaCase{U"ヽ", std::nullopt}));

}  // namespace
}  // namespace musictidy
