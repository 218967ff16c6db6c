#include "text/name_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/readable_name.h"
#include "text/utf8.h"
#include "text/wtf8.h"

namespace musictidy {
namespace {

TEST(NameBytes, EachStrayByteBecomesItsEscapeAndComesBack) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"song.mp3", "song.mp3"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.mp3", "\xE6\x97\xA5\xE6\x9C\xAC.mp3"},  // 日本: UTF-8 as it is
        {"caf\xE9.mp3", "caf\xEE\xBF\xA9.mp3"},                            // Latin-1 é: U+EFE9
        {"\x80", "\xEE\xBE\x80"},                                          // U+EF80
        {"\xFF", "\xEE\xBF\xBF"},                                          // U+EFFF
        {"\x82\xA0", "\xEE\xBE\x82\xEE\xBE\xA0"},                          // Shift_JIS あ
        {"\xE6\x97", "\xEE\xBF\xA6\xEE\xBE\x97"},                          // a cut-off 日
        {"\xED\xA0\x80", "\xEE\xBF\xAD\xEE\xBE\xA0\xEE\xBE\x80"},          // a surrogate's bytes
        // A real U+EF80-U+EFFF in a name is escaped too, so it cannot be read as an escape.
        {"\xEE\xBE\x80", "\xEE\xBF\xAE\xEE\xBE\xBE\xEE\xBE\x80"},
        {"\xEE\xBD\xBF", "\xEE\xBD\xBF"},  // U+EF7F, just below: as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(TextFromNameBytes(c.bytes), c.text);
        EXPECT_TRUE(IsValidUtf8(TextFromNameBytes(c.bytes)));
        EXPECT_EQ(NameBytesFromText(c.text), c.bytes);
        EXPECT_EQ(HoldsEscapedBytes(c.text), c.bytes != c.text);
    }
}

TEST(NameBytes, AnyBytesGoThereAndBack) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 40);
    // Mostly bytes around the escapes' own: EE, BE, BF, and continuation bytes.
    const unsigned char likely[] = {0xEE, 0xBE, 0xBF, 0x80, 0xBD, 0xE9, 0x82, 'a', 0xF0, 0x9F};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(likely) - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i) {
            bytes.push_back(
                static_cast<char>(round % 2 == 0 ? byte(random) : likely[pick(random)]));
        }
        const std::string text = TextFromNameBytes(bytes);
        ASSERT_TRUE(IsValidUtf8(text)) << ::testing::PrintToString(bytes);
        ASSERT_EQ(NameBytesFromText(text), bytes) << ::testing::PrintToString(bytes);
    }
}

TEST(ReadableName, ShowsEscapedBytesAsTheOldSystemWroteThem) {
    const struct {
        std::string bytes;
        std::string readable;
    } cases[] = {
        {"song", "song"},
        {"caf\xE9", "caf\xC3\xA9"},            // café
        {"Bj\xF6rk", "Bj\xC3\xB6rk"},          // Björk: F6 72 would be user-defined CP932
        {"Sigur R\xF3s", "Sigur R\xC3\xB3s"},  // Sigur Rós
        {"Mot\xF6rhead", "Mot\xC3\xB6rhead"},  // Motörhead
        {"\x89\x46\x91\xBD\x93\x63\x83\x71\x83\x4A\x83\x8B",
         "\xE5\xAE\x87\xE5\xA4\x9A\xE7\x94\xB0\xE3\x83\x92\xE3\x82\xAB\xE3\x83\xAB"},  // 宇多田ヒカル
        {"\x87\x40\x94\xD4\x81\x60", "\xE2\x91\xA0\xE7\x95\xAA\xEF\xBD\x9E"},  // ①番～ (U+FF5E)
        {"\xB1\xB2", "\xC2\xB1\xC2\xB2"},  // half-width katakana only: no double-byte, Latin-1
        {"\xE6\x97\xA5\xE6\x9C\xAC \xE9", "\xE6\x97\xA5\xE6\x9C\xAC \xC3\xA9"},  // UTF-8 kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(ReadableName(TextFromNameBytes(c.bytes)), c.readable);
    }
    // Text without escapes is never decoded again, a real private-use character kept.
    EXPECT_EQ(ReadableName("\xEE\x80\x80 \xC3\xA9"), "\xEE\x80\x80 \xC3\xA9");
}

TEST(Wtf8, KeepsUnpairedSurrogatesOfWindowsNames) {
    const struct {
        std::u16string wide;
        std::string bytes;
    } cases[] = {
        {u"song", "song"},
        {u"\u65E5\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
        {std::u16string(1, u'\xD800'), "\xED\xA0\x80"},
        {std::u16string{u'a', u'\xDFFF', u'b'},
         "a\xED\xBF\xBF"
         "b"},
        {std::u16string{u'\xDC00', u'\xD800'}, "\xED\xB0\x80\xED\xA0\x80"},  // in the wrong order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(Wtf8FromUtf16(c.wide), c.bytes);
        EXPECT_EQ(Utf16FromWtf8(c.bytes), c.wide);
        // As the core's text: UTF-8 with escapes, and back to the same name.
        const std::string text = TextFromNameBytes(Wtf8FromUtf16(c.wide));
        EXPECT_TRUE(IsValidUtf8(text));
        EXPECT_EQ(Utf16FromWtf8(NameBytesFromText(text)), c.wide);
    }
    EXPECT_EQ(Utf16FromWtf8("a\xFF"
                            "b"),
              u"a\uFFFD"
              "b");
}

}  // namespace
}  // namespace musictidy
