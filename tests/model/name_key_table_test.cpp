// The key table: one number a name however it is spaced or written, through growth.
#include <gtest/gtest.h>

#include <string>

#include "model/name_key_table.h"

namespace musictidy {
namespace {

TEST(NameKeyTable, NumbersEachNameOnceThroughGrowth) {
    NameKeyTable table(1);  // grown many times over below
    for (int i = 0; i < 3000; ++i) {
        const auto [number, added] = table.Add("名前" + std::to_string(i));
        ASSERT_EQ(number, static_cast<std::uint32_t>(i));
        ASSERT_TRUE(added);
    }
    for (int i = 0; i < 3000; i += 7) {
        const auto [number, added] = table.Add("名前　" + std::to_string(i));
        EXPECT_EQ(number, static_cast<std::uint32_t>(i));
        EXPECT_FALSE(added);
    }
    EXPECT_EQ(table.Size(), 3000u);
    // Spellings of one name are one key; others are not.
    EXPECT_EQ(table.Add("山下 達郎").first, table.Add("山下達郎").first);
    EXPECT_EQ(table.Add("ＳＭＡＰ").first, table.Add("smap").first);
    EXPECT_EQ(table.Add("ｶﾞｸ").first, table.Add("ガク").first);
    EXPECT_NE(table.Add("カク").first, table.Add("ガク").first);
    EXPECT_EQ(table.Size(), 3004u);
}

}  // namespace
}  // namespace musictidy
