// The remembered names file: what a Rename or Sort adds, what the user wrote kept,
// and names found however their track number, spaces or width differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "model/remembered_names.h"
#include "platform/path_text.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(RememberedNames, AreFoundUnderAnyTrackNumberSpacingOrWidth) {
    TempDir dir;
    // In folders not made yet, as the first run finds them.
    const std::string path = Utf8FromPath(dir.path() / "data" / "musictidy" / "names.tsv");
    ASSERT_EQ(RememberNames(path, {{"01 さくら", "01 Cherry Blossoms"},
                                   {"三上寛", "Mikami Kan"},
                                   {"Already English", "Something Else"},
                                   {"星野源", ""},
                                   {"宇宙", "宇宙"}}),
              "");
    const RememberedNames names = RememberedNames::Load(path);
    const struct {
        const char* japanese;
        std::optional<std::string> english;
    } cases[] = {
        {"01 さくら", "01 Cherry Blossoms"},
        {"12 - さくら", "12 - Cherry Blossoms"},
        {"さくら", "Cherry Blossoms"},
        {"三上　寛", "Mikami Kan"},
        {"三上 寛", "Mikami Kan"},
        {"Already English", std::nullopt},  // ASCII needs no remembering
        {"星野源", std::nullopt},           // no English name was used
        {"宇宙", std::nullopt},             // nor one that is not English
        {"さくら色", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names.Find(c.japanese), c.english) << c.japanese;
    }
}

TEST(RememberedNames, ARunChangesItsNamesAndKeepsTheUsersOwnLines) {
    TempDir dir;
    const std::string path = dir.Child("names.tsv");
    const std::string users =
        "# my corrections\n"
        "米津玄師\tYonezu Kenshi\n"
        "\n"
        "三上寛\tMikami Hiroshi\n"
        "a line without a tab\n"
        "三上　寛\tMikami H.\n";
    WriteBytes(path, users);
    ASSERT_EQ(RememberNames(path, {{"三上 寛", "Mikami Kan"},
                                   {"星野源", "Hoshino Gen"},
                                   {"改行\nのある名前", "Two Lines"}}),
              "");
    EXPECT_EQ(ReadBytes(path),
              "# my corrections\n"
              "米津玄師\tYonezu Kenshi\n"
              "\n"
              "三上 寛\tMikami Kan\n"
              "a line without a tab\n"
              "星野源\tHoshino Gen\n");
    const RememberedNames names = RememberedNames::Load(path);
    EXPECT_EQ(names.Find("米津玄師"), "Yonezu Kenshi");
    EXPECT_EQ(names.Find("三上寛"), "Mikami Kan");
}

// What a run adds is a name, not a path or a track: no slash, no track number on
// either side; lines written before these rules are tidied when the file is next
// written; past its bound the earliest lines no run used again go.
TEST(RememberedNames, KeepNamesWithoutTrackNumbersOrSlashesAndStayBounded) {
    TempDir dir;
    const std::string path = dir.Child("names.tsv");
    std::string old = "# mine\n";
    for (int i = 0; i < 5000; ++i) {
        old += "名前" + std::to_string(i) + "\tName " + std::to_string(i) + "\n";
    }
    old +=
        "東風\tTong/Poo\n"
        "05 海\t05 Umi\n"
        "02 道\tMichi\n"
        "1000年\tSennen\n";
    WriteBytes(path, old);
    ASSERT_EQ(RememberNames(path, {{"09 道", "Hikari"},
                                   {"春", "Spring\\Haru"},
                                   {"夏", "03 Natsu"},
                                   {"名前0", "Name Zero"}}),
              "");
    const std::string kept = ReadBytes(path);
    for (const char* line : {"# mine\n", "海\tUmi\n", "1000年\tSennen\n", "道\tHikari\n",
                             "夏\tNatsu\n", "名前0\tName Zero\n", "名前5\tName 5\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << line;
    }
    // An old line that is the same name as one the run used, once tidied, is that one.
    for (const char* gone : {"Tong/Poo", "Spring", "05 ", "09 ", "Michi", "名前1\t", "名前4\t"}) {
        EXPECT_EQ(kept.find(gone), std::string::npos) << gone;
    }
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\t'), 5000);
    const RememberedNames names = RememberedNames::Load(path);
    EXPECT_EQ(names.Find("07 道"), "07 Hikari");
    EXPECT_EQ(names.Find("東風"), std::nullopt);
}

// The user's own lines the run did not use keep saying what they said: of two lines
// of one name, the later one is read, and it is the one kept. A run that changes
// nothing leaves the file as it was.
TEST(RememberedNames, TheUsersLaterLineOfANameStaysTheOneThatCounts) {
    TempDir dir;
    const std::string path = dir.Child("names.tsv");
    WriteBytes(path,
               "粉雪\tKoyuki\n"
               "星野源\tHoshino Gen\n"
               "粉雪\tKonayuki\n");
    ASSERT_EQ(RememberedNames::Load(path).Find("粉雪"), "Konayuki");
    ASSERT_EQ(RememberNames(path, {{"三上寛", "Mikami Kan"}}), "");
    EXPECT_EQ(ReadBytes(path),
              "星野源\tHoshino Gen\n"
              "粉雪\tKonayuki\n"
              "三上寛\tMikami Kan\n");
    EXPECT_EQ(RememberedNames::Load(path).Find("粉雪"), "Konayuki");

    // Dated a day back: a file written again would be dated now.
    const auto day_back =
        std::filesystem::last_write_time(PathFromUtf8(path)) - std::chrono::hours(24);
    std::filesystem::last_write_time(PathFromUtf8(path), day_back);
    ASSERT_EQ(RememberNames(path, {{"三上寛", "Mikami Kan"}, {"星野源", "Hoshino Gen"}}), "");
    EXPECT_EQ(std::filesystem::last_write_time(PathFromUtf8(path)), day_back);
}

TEST(RememberedNames, AFileThatCannotBeWrittenIsToldAndLeftAlone) {
    TempDir dir;
    // A folder where the file should be.
    const std::string path = dir.Child("names.tsv");
    std::filesystem::create_directories(path);
    EXPECT_NE(RememberNames(path, {{"三上寛", "Mikami Kan"}}), "");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(RememberedNames::Load(path).Empty());
    EXPECT_TRUE(RememberedNames::Load(dir.Child("missing.tsv")).Empty());
}

}  // namespace
}  // namespace musictidy
