#include "suggest/known_artist_names.h"

namespace musictidy {

namespace {

// Artists whose Latin name neither ENAMDICT nor EDICT gives: most write their name
// their own way (Miliyah, L'Arc-en-Ciel), a few have a reading neither dictionary
// holds (米津 Yonezu). Every other name comes from the dictionaries, and a user's
// own corrections from the remembered names. Romaji in this program's convention
// (no macrons; ou, oo and uu short).
constexpr KnownName kKnownArtists[] = {
    // A reading neither dictionary holds: ENAMDICT has 米津 only as Komezu, Yonatsu...,
    // 源 in 星野源 as Hajime and Minamoto before Gen, and neither 菅田 Suda nor 将暉
    // Masaki together.
    {"米津玄師", "Yonezu Kenshi"},
    {"星野源", "Hoshino Gen"},
    {"菅田将暉", "Suda Masaki"},
    // Stage names written as two words, or as one, that the readings run together or
    // split otherwise.
    {"さだまさし", "Sada Masashi"},
    {"ちあきなおみ", "Chiaki Naomi"},
    {"スガシカオ", "Suga Shikao"},
    {"ゆらゆら帝国", "Yura Yura Teikoku"},
    {"くるり", "Quruli"},
    {"氣志團", "Kishidan"},
    // Spelled their own way: letters no reading gives (Miliyah, Kaela, Joe, Teng).
    {"加藤ミリヤ", "Kato Miliyah"},
    {"木村カエラ", "Kimura Kaela"},
    {"きゃりーぱみゅぱみゅ", "Kyary Pamyu Pamyu"},
    {"ウルフルズ", "Ulfuls"},
    {"テレサ・テン", "Teresa Teng"},
    {"久石譲", "Hisaishi Joe"},
    {"シャ乱Q", "Sharan Q"},
    {"関ジャニ∞", "Kanjani Eight"},
    {"モーニング娘。", "Morning Musume"},
    {"ゲスの極み乙女。", "Gesu no Kiwami Otome."},
    {"乃木坂46", "Nogizaka46"},
    {"欅坂46", "Keyakizaka46"},
    {"日向坂46", "Hinatazaka46"},
    {"米米CLUB", "Kome Kome Club"},
    {"米米クラブ", "Kome Kome Club"},
    {"Official髭男dism", "Official Hige Dandism"},
    // Band names in English or French of their own making, which the loanword
    // dictionary does not hold as one word or holds in another sense.
    {"サザンオールスターズ", "Southern All Stars"},
    {"ドリームズ・カム・トゥルー", "Dreams Come True"},
    {"ポルノグラフィティ", "Porno Graffitti"},
    {"ラルク・アン・シエル", "L'Arc-en-Ciel"},
    {"ザ・ピーナッツ", "The Peanuts"},
    {"はっぴいえんど", "Happy End"},
    {"オフコース", "Off Course"},
    {"ジュディ・アンド・マリー", "Judy and Mary"},
    {"アジアン・カンフー・ジェネレーション", "Asian Kung-Fu Generation"},
    {"サカナクション", "Sakanaction"},
    {"東京スカパラダイスオーケストラ", "Tokyo Ska Paradise Orchestra"},
    {"エレファントカシマシ", "Elephant Kashimashi"},
};

const KnownNameTable& KnownArtistsTable() {
    static const KnownNameTable table(kKnownArtists);
    return table;
}

}  // namespace

std::span<const KnownName> KnownArtists() {
    return kKnownArtists;
}

std::optional<std::string_view> KnownArtistRomaji(std::string_view artist) {
    return KnownArtistsTable().Find(artist);
}

}  // namespace musictidy
