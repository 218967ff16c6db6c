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
        {". ..", ""},    // not "."
        {".. . .", ""},  // not ".."
        {std::string("\x01\0\0. ..", 7), ""},
        {"a. . .", "a"},  // spaces and dots go together, until neither ends the name
        {"a . .mp3", "a"},
        // Only a typed ".mp3" or ".m4a" at the end is an extension; every other dot
        // is part of the name.
        {"Hello.MP3", "Hello"},
        {"Hello.m4A", "Hello"},
        {"Hello.mp3 ", "Hello"},
        {"Hello.mp3.mp3", "Hello.mp3"},  // one extension is taken off, as typed once
        {"Hello.mp3x", "Hello.mp3x"},
        {"Hello.flac", "Hello.flac"},
        {"Hello.ｍｐ３", "Hello.ｍｐ３"},  // full-width letters are no extension
        {".mp3", ""},
        {"Mr. Blue Sky", "Mr. Blue Sky"},
        {"Mr. Brown", "Mr. Brown"},
        {"Vol. 2", "Vol. 2"},
        {"a.b", "a.b"},
        {"1.23456789012346E+019", "1.23456789012346E+019"},
        {"R.E.M.", "R.E.M"},
        {"...And Justice", "...And Justice"},
        {".hidden", ".hidden"},
        {"a.b/c", "a.b-c"},
        {"a.b\\c", "a.b-c"},
        {"a.b:c", "a.b-c"},
        {"a/b.mp3", "a-b"},
        {"a:.mp3", "a-"},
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
