// How often the suggestions match the romanisations people already use: well-known
// Japanese artists (family name first, as the list's artist tags have them) and song
// titles, with the romaji their artists, labels and charts publish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "suggest/english_name_suggester.h"

namespace musictidy {
namespace {

struct KnownName {
    const char* japanese;
    NameKind kind;
    const char* romaji;
};

constexpr NameKind kArtist = NameKind::kArtist;
constexpr NameKind kTitle = NameKind::kTitle;

const KnownName kKnownNames[] = {
    {"宇多田ヒカル", kArtist, "Utada Hikaru"},
    {"浜崎あゆみ", kArtist, "Hamasaki Ayumi"},
    {"坂本龍一", kArtist, "Sakamoto Ryuichi"},
    {"尾崎豊", kArtist, "Ozaki Yutaka"},
    {"中島みゆき", kArtist, "Nakajima Miyuki"},
    {"松任谷由実", kArtist, "Matsutoya Yumi"},
    {"美空ひばり", kArtist, "Misora Hibari"},
    {"山下達郎", kArtist, "Yamashita Tatsuro"},
    {"安室奈美恵", kArtist, "Amuro Namie"},
    {"椎名林檎", kArtist, "Shiina Ringo"},
    {"久保田利伸", kArtist, "Kubota Toshinobu"},
    {"福山雅治", kArtist, "Fukuyama Masaharu"},
    {"槇原敬之", kArtist, "Makihara Noriyuki"},
    {"平井堅", kArtist, "Hirai Ken"},
    {"井上陽水", kArtist, "Inoue Yosui"},
    {"吉田拓郎", kArtist, "Yoshida Takuro"},
    {"松田聖子", kArtist, "Matsuda Seiko"},
    {"中森明菜", kArtist, "Nakamori Akina"},
    {"倉木麻衣", kArtist, "Kuraki Mai"},
    {"小田和正", kArtist, "Oda Kazumasa"},
    {"玉置浩二", kArtist, "Tamaki Koji"},
    {"米津玄師", kArtist, "Yonezu Kenshi"},
    {"星野源", kArtist, "Hoshino Gen"},
    {"徳永英明", kArtist, "Tokunaga Hideaki"},
    {"長渕剛", kArtist, "Nagabuchi Tsuyoshi"},
    {"矢沢永吉", kArtist, "Yazawa Eikichi"},
    {"絢香", kArtist, "Ayaka"},
    {"松浦亜弥", kArtist, "Matsuura Aya"},
    {"大塚愛", kArtist, "Otsuka Ai"},
    {"西野カナ", kArtist, "Nishino Kana"},
    {"山口百恵", kArtist, "Yamaguchi Momoe"},
    {"工藤静香", kArtist, "Kudo Shizuka"},
    {"桑田佳祐", kArtist, "Kuwata Keisuke"},
    {"中島美嘉", kArtist, "Nakashima Mika"},
    {"加藤ミリヤ", kArtist, "Kato Miliyah"},
    {"竹内まりや", kArtist, "Takeuchi Mariya"},
    {"森山直太朗", kArtist, "Moriyama Naotaro"},
    {"坂井泉水", kArtist, "Sakai Izumi"},
    {"藤井風", kArtist, "Fujii Kaze"},
    {"いきものがかり", kArtist, "Ikimonogakari"},
    {"あいみょん", kArtist, "Aimyon"},
    {"ゆず", kArtist, "Yuzu"},
    {"東京事変", kArtist, "Tokyo Jihen"},
    {"ゆらゆら帝国", kArtist, "Yura Yura Teikoku"},
    {"夜に駆ける", kTitle, "Yoru ni Kakeru"},
    {"世界に一つだけの花", kTitle, "Sekai ni Hitotsu dake no Hana"},
    {"上を向いて歩こう", kTitle, "Ue o Muite Aruko"},
    {"川の流れのように", kTitle, "Kawa no Nagare no Yo ni"},
    {"残酷な天使のテーゼ", kTitle, "Zankoku na Tenshi no Teze"},
    {"千の風になって", kTitle, "Sen no Kaze ni Natte"},
    {"贈る言葉", kTitle, "Okuru Kotoba"},
    {"少年時代", kTitle, "Shonen Jidai"},
    {"瞳を閉じて", kTitle, "Hitomi o Tojite"},
    {"桜坂", kTitle, "Sakurazaka"},
    {"春よ、来い", kTitle, "Haru yo, Koi"},
    {"北の宿から", kTitle, "Kita no Yado kara"},
    {"時の流れに身をまかせ", kTitle, "Toki no Nagare ni Mi o Makase"},
    {"襟裳岬", kTitle, "Erimo Misaki"},
    {"明日があるさ", kTitle, "Ashita ga Aru sa"},
    {"紅蓮華", kTitle, "Gurenge"},
    {"女々しくて", kTitle, "Memeshikute"},
    {"天体観測", kTitle, "Tentai Kansoku"},
    {"ひまわりの約束", kTitle, "Himawari no Yakusoku"},
    {"小さな恋のうた", kTitle, "Chiisana Koi no Uta"},
    {"愛をこめて花束を", kTitle, "Ai o Komete Hanataba o"},
    {"負けないで", kTitle, "Makenaide"},
    {"揺れる想い", kTitle, "Yureru Omoi"},
    {"飾りじゃないのよ涙は", kTitle, "Kazari ja Nai no yo Namida wa"},
    {"待つわ", kTitle, "Matsu wa"},
    {"木綿のハンカチーフ", kTitle, "Momen no Hankachifu"},
    {"東京砂漠", kTitle, "Tokyo Sabaku"},
    {"青い珊瑚礁", kTitle, "Aoi Sangosho"},
    {"島唄", kTitle, "Shima Uta"},
    {"硝子の少年", kTitle, "Garasu no Shonen"},
    {"愛は勝つ", kTitle, "Ai wa Katsu"},
    {"星に願いを", kTitle, "Hoshi ni Negai o"},
    {"想い出がいっぱい", kTitle, "Omoide ga Ippai"},
    {"未来予想図", kTitle, "Mirai Yosozu"},
    {"空も飛べるはず", kTitle, "Sora mo Toberu Hazu"},
    {"夢をあきらめないで", kTitle, "Yume o Akiramenaide"},
    {"君が好きだと叫びたい", kTitle, "Kimi ga Suki da to Sakebitai"},
    {"愛してる", kTitle, "Aishiteru"},
    {"乾杯", kTitle, "Kanpai"},
    {"初恋", kTitle, "Hatsukoi"},
    {"雪の華", kTitle, "Yuki no Hana"},
    {"粉雪", kTitle, "Konayuki"},
    {"怪物", kTitle, "Kaibutsu"},
    {"白日", kTitle, "Hakujitsu"},
    {"木蘭の涙", kTitle, "Mokuren no Namida"},
    {"さよならの向う側", kTitle, "Sayonara no Mukogawa"},
    {"ありがとう", kTitle, "Arigato"},
    {"天城越え", kTitle, "Amagi Goe"},
    {"津軽海峡・冬景色", kTitle, "Tsugaru Kaikyo Fuyugeshiki"},
    {"夏祭り", kTitle, "Natsumatsuri"},
    {"帰ってこいよ", kTitle, "Kaette Koi yo"},
    {"涙そうそう", kTitle, "Nada Soso"},
    {"さくら", kTitle, "Sakura"},
    {"栄光の架橋", kTitle, "Eiko no Kakehashi"},
    {"また君に恋してる", kTitle, "Mata Kimi ni Koishiteru"},
    {"学園天国", kTitle, "Gakuen Tengoku"},
    {"赤いスイートピー", kTitle, "Akai Sweet Pea"},
};

// The suggestions as the user gets them, with the artists the program knows by name.
constexpr double kLeastPercentRight = 85.0;
// The dictionary's readings alone, as any artist outside that list gets them: 78%
// when the table was made; less is a step back.
constexpr double kLeastPercentRightByReadings = 75.0;

// Lower case, with the long vowels of other conventions written short (Tōkyō,
// Toukyou and Tookyoo all read "tokyo"), so that only the choice of romaji counts.
std::string Comparable(const std::string& romaji) {
    std::string text;
    for (const char c : romaji) {
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const std::string long_vowel : {"ou", "oo", "uu", "\xC5\x8D", "\xC5\xAB"}) {
        const std::string short_vowel = long_vowel == "\xC5\xAB" || long_vowel == "uu" ? "u" : "o";
        for (auto at = text.find(long_vowel); at != std::string::npos;
             at = text.find(long_vowel, at)) {
            text.replace(at, long_vowel.size(), short_vowel);
        }
    }
    return text;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct Score {
    int right = 0;
    std::string misses;

    double Percent() const { return 100.0 * right / static_cast<double>(std::size(kKnownNames)); }
};

// How many of the table a way of suggesting gets right; whatever is not right must be
// no suggestion at all, or romaji: never Japanese.
template <typename Suggest>
Score ScoreTable(Suggest suggest) {
    Score score;
    for (const KnownName& name : kKnownNames) {
        const std::optional<std::string> suggestion = suggest(name.japanese, name.kind);
        if (suggestion) {
            EXPECT_TRUE(IsAscii(*suggestion)) << name.japanese << " -> " << *suggestion;
        }
        if (suggestion && Comparable(*suggestion) == Comparable(name.romaji)) {
            ++score.right;
        } else {
            score.misses += std::string("  ") + name.japanese + ": " +
                            suggestion.value_or("(none)") + ", known as " + name.romaji + "\n";
        }
    }
    return score;
}

TEST(SuggestionQuality, MostWellKnownNamesComeOutAsTheirEstablishedRomaji) {
    ASSERT_GE(std::size(kKnownNames), 60u);
    EnglishNameSuggester suggester;
    const Score suggested =
        ScoreTable([&](const char* text, NameKind kind) { return suggester.Suggest(text, kind); });
    const Score by_readings =
        ScoreTable([&](const char* text, NameKind kind) { return suggester.Romanise(text, kind); });
    std::printf("suggested: %d of %zu right (%.1f%%); the others:\n%s", suggested.right,
                std::size(kKnownNames), suggested.Percent(), suggested.misses.c_str());
    std::printf("by the dictionary's readings alone: %d of %zu right (%.1f%%); the others:\n%s",
                by_readings.right, std::size(kKnownNames), by_readings.Percent(),
                by_readings.misses.c_str());
    // The dictionary's misses: given names read another way (達郎 Tatsuo), words it
    // divides otherwise (Erimomisaki), English written in katakana.
    EXPECT_GE(suggested.Percent(), kLeastPercentRight);
    EXPECT_GE(by_readings.Percent(), kLeastPercentRightByReadings);
}

}  // namespace
}  // namespace musictidy
