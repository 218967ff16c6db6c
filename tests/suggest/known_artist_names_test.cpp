// The table of known artists: every name is found again as written, what it gives
// is a clean ASCII name, and it holds nothing the dictionaries give right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "suggest/english_name_suggester.h"
#include "suggest/known_artist_names.h"

namespace musictidy {
namespace {

TEST(KnownArtistNames, EveryArtistIsFoundAsWrittenAndGivesCleanAscii) {
    ASSERT_FALSE(KnownArtists().empty());
    for (const KnownArtist& artist : KnownArtists()) {
        const std::string japanese(artist.japanese);
        // Another entry with the same key would shadow this one.
        EXPECT_EQ(KnownArtistRomaji(artist.japanese), artist.romaji) << japanese;
        const std::string_view romaji = artist.romaji;
        ASSERT_FALSE(romaji.empty()) << japanese;
        EXPECT_TRUE(std::all_of(romaji.begin(), romaji.end(), [](char c) {
            return c >= 0x20 && c < 0x7F;
        })) << japanese;
        EXPECT_NE(romaji.front(), ' ') << japanese;
        EXPECT_NE(romaji.back(), ' ') << japanese;
        EXPECT_EQ(romaji.find("  "), std::string_view::npos) << japanese;
    }
}

// The list holds only what the dictionaries cannot give: every name in it comes
// out otherwise without it.
TEST(KnownArtistNames, HoldsOnlyNamesTheDictionariesGetWrong) {
    EnglishNameSuggester without_list(DictionaryIndex::OpenInstalled(), RememberedNames{}, false);
    ASSERT_TRUE(without_list.HasDictionaries());
    for (const KnownArtist& artist : KnownArtists()) {
        const std::string japanese(artist.japanese);
        EXPECT_NE(without_list.Suggest(japanese, NameKind::kArtist), std::string(artist.romaji))
            << japanese << " needs no place in the list";
    }
}

}  // namespace
}  // namespace musictidy
