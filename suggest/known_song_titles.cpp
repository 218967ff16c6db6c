#include "suggest/known_song_titles.h"

namespace musictidy {

namespace {

// Songs known by a reading of their title that the dictionaries do not give, or give
// only beside another they hold likelier. Every other title is read from the
// dictionaries and MeCab. Romaji in this program's convention (no macrons; ou, oo
// and uu short), written as the songs' own records write them.
constexpr KnownName kKnownTitles[] = {
    // Readings of the song's own: a word read as another word (秋桜 as コスモス), in
    // Okinawan (涙 nada), or as a name (奏 Kanade).
    {"涙そうそう", "Nada Soso"},
    {"秋桜", "Cosmos"},
    {"宙船", "Sora Fune"},
    {"奏", "Kanade"},
    {"勿忘", "Wasurenagusa"},
    {"函館の女", "Hakodate no Hito"},
    {"夢一夜", "Yume Hitoyo"},
    {"乙女座宮", "Otomeza Kyu"},
    // Compounds no dictionary holds whole, read with a Chinese reading or a voiced
    // sound MeCab does not give.
    {"紅蓮華", "Gurenge"},
    {"月光花", "Gekkoka"},
    {"夢想花", "Musoka"},
    {"兄弟船", "Kyodaibune"},
    {"飛梅", "Tobiume"},
    {"六等星の夜", "Rokutosei no Yoru"},
    {"栄光の架橋", "Eiko no Kakehashi"},
    // A word the dictionaries read two ways, the song the other way.
    {"粉雪", "Konayuki"},
    {"紅", "Kurenai"},
    {"故郷", "Furusato"},
    {"出船", "Defune"},
    // Written apart by the song's own records.
    {"島唄", "Shima Uta"},
};

const KnownNameTable& KnownTitlesTable() {
    static const KnownNameTable table(kKnownTitles);
    return table;
}

}  // namespace

std::span<const KnownName> KnownTitles() {
    return kKnownTitles;
}

std::optional<std::string_view> KnownTitleRomaji(std::string_view title) {
    return KnownTitlesTable().Find(title);
}

}  // namespace musictidy
