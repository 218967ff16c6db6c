/*
 * Tests ListFileReader, which takes a list file's bytes, throws CommandError at construction
 * unless the whole buffer is UTF-8, then hands out one line's fields per ReadLine call until it
 * returns false. Parse collects every line and checks LineCount against the number read. The cases
 * fix the field rules (a quote opens a quoted field only at a field's start, doubled quotes inside
 * stand for one, an unclosed quote runs to the line's end), the line breaks, and the single byte
 * order mark that is skipped.
 */
#include "listfile/list_file_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_error.h"

using namespace std::string_literals;

namespace musictidy {
namespace {

using Fields = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The same message the list file commands report for an unreadable file.
constexpr char kNotUtf8[] =
    "Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません";

// Every line of a list file, read into plain vectors for comparing.
std::vector<std::vector<std::string>> Parse(std::string_view bytes) {
    ListFileReader reader(bytes);
    std::vector<std::vector<std::string>> lines;
    // One vector is passed to every call, so ReadLine must give each line its fields anew; Parse
    // stores a copy of each.
    for (std::vector<std::string> fields; reader.ReadLine(fields);) {
        lines.push_back(fields);
    }
    EXPECT_EQ(lines.size(), reader.LineCount());
    return lines;
}

struct FieldCase {
    const char* name;
    std::string line;
    Fields fields;
};

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, SplitsOneLine) {
    const auto lines = Parse(GetParam().line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], GetParam().fields);
}

// After a closing quote the rest up to the next comma is a new field: "a"b,c gives a, b and c, and
// "a" ,"b" gives a, a single space and b. A NUL ends the line's fields, and a combining mark after
// a comma stays in its field.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRules,
    ::testing::Values(
        FieldCase{"Quoted", R"("a","b")", {"a", "b"}},
        FieldCase{"DoubledQuote", R"("a""b",c)", {"a\"b", "c"}},
        FieldCase{"SpacesKept", " a , b ", {" a ", " b "}},
        FieldCase{"TabsAndQuotesInPlainField", "\ta\"b\t,c", {"\ta\"b\t", "c"}},
        FieldCase{"CommaInsideQuotes", R"("a,b")", {"a,b"}},
        FieldCase{"UnclosedQuote", R"("a)", {"a"}},
        FieldCase{"UnclosedQuoteTakesCommas", R"(x,"a,b""c,d)", {"x", "a,b\"c,d"}},
        FieldCase{"TextAfterClosingQuote", R"("a"b,c)", {"a", "b", "c"}},
        FieldCase{"SpaceAfterClosingQuote", R"("a" ,"b")", {"a", " ", "b"}},
        FieldCase{"TrailingCommas", "a,,", {"a", "", ""}}, FieldCase{"LoneComma", ",", {"", ""}},
        FieldCase{"LeadingComma", ",a", {"", "a"}},
        FieldCase{"QuotedThenFinalComma", R"("a",)", {"a", ""}},
        FieldCase{"EmptyQuoted", R"("","")", {"", ""}},
        FieldCase{"OnlyDoubledQuotes", R"("""")", {"\""}},
        FieldCase{"NulEndsFields", std::string("a,b\0c,d", 7), {"a", "b"}},
        FieldCase{"NulAfterComma", std::string("a,\0b", 4), {"a", ""}},
        FieldCase{"CombiningMarkAfterCommaKept", "a,\xCC\x81x", {"a", "\xCC\x81x"}},
        FieldCase{"Japanese", R"("邦楽","曲 ""名""")", {"邦楽", "曲 \"名\""}},
        FieldCase{"MoreThanSixFields", "1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6", "7"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListFileReader, SplitsLinesAtEveryKindOfBreak) {
    // CR LF is one break, and a lone CR or a lone LF is one each.
    const auto lines = Parse("a\r\nb\rc\nd\n\re");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(lines[0], ElementsAre("a"));
    EXPECT_THAT(lines[1], ElementsAre("b"));
    EXPECT_THAT(lines[2], ElementsAre("c"));
    EXPECT_THAT(lines[3], ElementsAre("d"));
    EXPECT_THAT(lines[4], IsEmpty());  // LF CR is two line ends
    EXPECT_THAT(lines[5], ElementsAre("e"));
}

TEST(ListFileReader, LineBreakInsideQuotesStillEndsTheLine) {
    // A quote doesn't hold a line break: the quoted field ends at the break, and on the next line
    // the stray quote is text of a plain field.
    const auto lines = Parse("\"a\nb\",c");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], ElementsAre("a"));
    EXPECT_THAT(lines[1], ElementsAre("b\"", "c"));
}

TEST(ListFileReader, FindsQuotesCommasAndBreaksAtEveryOffset) {
    // n from 0 to 19 moves each quote, comma and break to a different offset. With n = 0 the
    // second and third lines are empty and give no fields at all, unlike "," which gives two empty
    // ones.
    for (std::size_t n = 0; n < 20; ++n) {
        const std::string a(n, 'a');
        const std::string d(n, 'd');
        const auto lines = Parse(a + ",\"b\"\"" + d + "\"\r\n" + d + "\n" + a + "\r");
        ASSERT_EQ(lines.size(), 3u) << n;
        EXPECT_THAT(lines[0], ElementsAre(a, "b\"" + d)) << n;
        EXPECT_EQ(lines[1], (n == 0 ? Fields{} : Fields{d})) << n;
        EXPECT_EQ(lines[2], (n == 0 ? Fields{} : Fields{a})) << n;
    }
}

TEST(ListFileReader, CountsLines) {
    // A mark alone is no line; a final break ends the last line rather than starting one, so
    // "\n\n\n" is three empty lines.
    EXPECT_EQ(Parse("").size(), 0u);
    EXPECT_EQ(Parse("\xEF\xBB\xBF").size(), 0u);
    EXPECT_EQ(Parse("a\r\n").size(), 1u);  // a final break adds no line
    EXPECT_EQ(Parse("a").size(), 1u);
    EXPECT_EQ(Parse("\r\n").size(), 1u);
    EXPECT_EQ(Parse("a\r\n\r\n").size(), 2u);
    EXPECT_EQ(Parse("\n\n\n").size(), 3u);
}

TEST(ListFileReader, SkipsOneByteOrderMark) {
    // The mark is skipped only at the very start.
    EXPECT_THAT(Parse("\xEF\xBB\xBFx,y")[0], ElementsAre("x", "y"));
    // A second mark is text of the first field.
    EXPECT_THAT(Parse("\xEF\xBB\xBF\xEF\xBB\xBFx")[0], ElementsAre("\xEF\xBB\xBFx"));
}

// The whole buffer is checked in the constructor, so even bad bytes 100000 bytes in throw before
// any line is read.
TEST(ListFileReader, RejectsIllFormedUtf8AnywhereInTheFile) {
    const std::string cases[] = {
        "\xFF\xFE\"\0a\0\"\0"s,                           // UTF-16 with its mark
        "\"a\"\r\n\"\x83\x74\x83\x48\x83\x8B\x83\x5F\"",  // Shift_JIS "フォルダ"
        std::string(100000, 'a') + "\xC0\xAF",            // overlong, far in
        "a\xED\xA0\x80",                                  // surrogate
        "\xEF\xBB",                                       // cut short
    };
    for (const std::string& bytes : cases) {
        try {
            ListFileReader reader(bytes);
            // Reaching this line means the constructor accepted the bytes.
            ADD_FAILURE() << "accepted " << bytes.substr(0, 16);
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Message(), kNotUtf8);
        }
    }
}

}  // namespace
}  // namespace musictidy
