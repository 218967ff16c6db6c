#include "text/name_key.h"

#include <gtest/gtest.h>

#include <string>

namespace musictidy {
namespace {

TEST(NameKey, MatchesTheWaysOneNameIsWritten) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"", ""},
        {"Tatsuro Yamashita", "tatsuroyamashita"},
        {"山下　達郎", "山下達郎"},
        {"ＳＭＡＰ", "smap"},
        {"ザ・ブルーハーツ", "ザブルーハーツ"},
        {"ｻﾞ･ﾌﾞﾙｰﾊｰﾂ", "ザブルーハーツ"},
        {"ﾊﾟﾌｨｰ", "パフィー"},
        {"ｳﾞｨｰﾅｽ", "ヴィーナス"},
        {"ｱﾞ", "ア\uFF9E"},          // no letter takes the mark: kept
        {"\uFF9Fabc", "\uFF9Fabc"},  // a mark first
        {"ｶ ﾞ", "ガ"},               // the space between is no letter
        {"Ａ１\t２", "a12"},
        {"01 さくら", "01さくら"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(NameKey(each.name), each.key) << each.name;
    }
}

}  // namespace
}  // namespace musictidy
