// The tables of known artists and song titles: every name is found again as written,
// what it gives is a clean ASCII name, and they hold nothing the dictionaries give right.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "suggest/english_name_suggester.h"
#include "suggest/known_artist_names.h"
#include "suggest/known_song_titles.h"

namespace musictidy {
namespace {

struct KnownList {
    const char* name;
    std::span<const KnownName> names;
    std::optional<std::string_view> (*find)(std::string_view);
    NameKind kind;
};

const KnownList kLists[] = {
    {"artists", KnownArtists(), KnownArtistRomaji, NameKind::kArtist},
    {"titles", KnownTitles(), KnownTitleRomaji, NameKind::kTitle},
};

TEST(KnownNames, EveryNameIsFoundAsWrittenAndGivesCleanAscii) {
    for (const KnownList& list : kLists) {
        ASSERT_FALSE(list.names.empty()) << list.name;
        for (const KnownName& known : list.names) {
            const std::string japanese(known.japanese);
            // Another entry with the same key would shadow this one.
            EXPECT_EQ(list.find(known.japanese), known.romaji) << japanese;
            const std::string_view romaji = known.romaji;
            ASSERT_FALSE(romaji.empty()) << japanese;
            EXPECT_TRUE(std::all_of(romaji.begin(), romaji.end(), [](char c) {
                return c >= 0x20 && c < 0x7F;
            })) << japanese;
            EXPECT_NE(romaji.front(), ' ') << japanese;
            EXPECT_NE(romaji.back(), ' ') << japanese;
            EXPECT_EQ(romaji.find("  "), std::string_view::npos) << japanese;
        }
    }
}

// The lists hold only what the dictionaries cannot give: every name in them comes
// out otherwise without them.
TEST(KnownNames, HoldOnlyNamesTheDictionariesGetWrong) {
    EnglishNameSuggester without_lists(DictionaryIndex::OpenInstalled(), RememberedNames{}, false);
    ASSERT_TRUE(without_lists.HasDictionaries());
    for (const KnownList& list : kLists) {
        for (const KnownName& known : list.names) {
            const std::string japanese(known.japanese);
            EXPECT_NE(without_lists.Suggest(japanese, list.kind), std::string(known.romaji))
                << japanese << " needs no place in the " << list.name << " list";
        }
    }
}

// A known title is found where it is the whole of the title's Japanese, with a track
// number or words in Latin letters beside it, and said to come from the list.
TEST(KnownNames, ATitleIsFoundBesideATrackNumber) {
    EnglishNameSuggester suggester(DictionaryIndex::OpenInstalled(), RememberedNames{});
    const auto numbered = suggester.SuggestWithSource("05 涙そうそう", NameKind::kTitle);
    ASSERT_TRUE(numbered.has_value());
    EXPECT_EQ(numbered->text, "05 Nada Soso");
    EXPECT_EQ(numbered->mark.source, SuggestionSource::kKnownTitle);
    EXPECT_EQ(suggester.Suggest("粉雪 (Live)", NameKind::kTitle), "Konayuki (Live)");
    // Not a part of a longer title.
    EXPECT_EQ(suggester.Suggest("粉雪の街", NameKind::kTitle), "Koyuki no Machi");
}

}  // namespace
}  // namespace musictidy
