#include "reorganise/name_cleaning.h"

#include <gtest/gtest.h>

#include <string>

namespace musictidy {
namespace {

TEST(CleanEnglishFileName, CleansTheTypedName) {
    const struct {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"Hello.mp3", "Hello"},
        {"  Hello  ", "Hello"},
        {"a/b:c", "a-b-c"},
        {"Name...", "Name"},
        {"Name. .", "Name"},
        {"   ", ""},
        {"...", ""},
        {".hidden", ""},
        {". ..", ""},    // not "."
        {".. . .", ""},  // not ".."
        {std::string("\x01\0\0. ..", 7), ""},
        {"a. . .", "a."},  // dots that stay beside other text are kept
        {"Mr. Brown", "Mr"},
        {"Vol. 2", "Vol"},
        {"a.b/c", "a"},       // '/' stops no search for the dot
        {"a.b\\c", "a.b-c"},  // a backslash after the dot keeps it
        {"a.b:c", "a.b-c"},   // so does ':'
        {"x\"*<>?|y", "x------y"},
        {std::string("tab\tin\x1f") + "end", "tab-in-end"},
        {std::string("nul\0in", 6), "nul-in"},
        {"\xe3\x80\x80Song\xc2\xa0", "\xe3\x80\x80Song\xc2\xa0"},  // U+3000, U+00A0 stay
        {"trailing - . ", "trailing -"},
        {"End?.mp3", "End-"},
        {"Name ?", "Name -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CleanEnglishFileName(c.typed), c.expected);
    }
}

TEST(CleanArtistFolderName, GivesOneSafeFolderName) {
    const struct {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"AC/DC", "AC_DC"},
        {"", "Unknown Artist"},
        {" \t ", "Unknown Artist"},
        {"  Queen  ", "Queen"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {".", "_"},
        {"..", "__"},
        {" ... ", "___"},
        {"...And Justice", "...And Justice"},
        {". .", ". ."},
        {"R.E.M.", "R.E.M."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CleanArtistFolderName(c.typed), c.expected);
    }
}

}  // namespace
}  // namespace musictidy
