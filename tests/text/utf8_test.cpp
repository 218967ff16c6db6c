/*
 * Checks IsValidUtf8 against a table of byte strings, each paired with whether it is well-formed
 * UTF-8. The cases reach both fast paths (eight ASCII bytes at once, and three-byte characters led
 * by E1-EC or EE-EF) and the checked path's rejection of overlong forms, surrogates, values above
 * U+10FFFF, cut-off characters and missing continuation bytes.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace musictidy {
namespace {

TEST(Utf8, AcceptsWellFormedAndRejectsTheRest) {
    // A std::string, so the "a\0b" case, built with an explicit length of 3, keeps its NUL byte as
    // data instead of ending there.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii, longer than eight bytes", true},
        {"\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC", true},  // BOM + 日本
        {"\xF0\x9F\x8E\xB5", true},                      // U+1F3B5
        {"\xFF\xFE\x41\x00", false},                     // UTF-16 BOM
        {"\xC0\xAF", false},                             // overlong '/'
        {"\xE0\x80\xAF", false},                         // overlong
        {"\xED\xA0\x80", false},                         // surrogate
        {"\xF4\x90\x80\x80", false},                     // above U+10FFFF
        {"\xE6\x97", false},                             // truncated
        {"abcdefgh\x82\xA0", false},                     // Shift_JIS after ASCII
        {std::string("a\0b", 3), true},
        {"\xE1\x80\x80\xEC\xBF\xBF\xEE\x80\x80\xEF\xBF\xBF", true},  // three-byte runs
        {"\xED\x9F\xBF", true},                                      // U+D7FF
        {"\xE1\x80", false},                                         // truncated
        {"\xEC\xC0\x80", false},                                     // no continuation
        {"\xEF\xBF\x7F", false},                                     // no continuation
        {"\xEE\xBE", false},                                         // truncated escape
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace musictidy
