/*
 * Checks the string rules for paths: splitting and joining on the POSIX separator, and trimming
 * and ASCII case folding, which run on every platform. Only '/' separates, so a backslash stays in
 * the name, and the extension comes from the last dot of the name part alone.
 */
#include "platform/path_rules.h"

#include <gtest/gtest.h>

#include "platform/command_error.h"

namespace musictidy {
namespace {

#ifndef _WIN32
// One path with the results expected from the five split functions. folder_part keeps the trailing
// separator; folder drops it unless the folder is only separators, as in "/" and "//".
struct SplitCase {
    const char* path;
    const char* folder_part;
    const char* name_part;
    const char* folder;
    const char* extension;
    const char* without_extension;
};

TEST(PathRules, SplitsOnTheNativeSeparator) {
    const SplitCase cases[] = {
        {"/music/a.mp3", "/music/", "a.mp3", "/music", ".mp3", "/music/a"},
        {"/a.mp3", "/", "a.mp3", "/", ".mp3", "/a"},
        {"a.b.mp3", "", "a.b.mp3", "", ".mp3", "a.b"},
        {"/x.y/name", "/x.y/", "name", "/x.y", "", "/x.y/name"},
        {"/m/.mp3", "/m/", ".mp3", "/m", ".mp3", "/m/"},
        {"noext", "", "noext", "", "", "noext"},
        {"/m/日本語.MP3", "/m/", "日本語.MP3", "/m", ".MP3", "/m/日本語"},
        {"C:\\a.mp3", "", "C:\\a.mp3", "", ".mp3", "C:\\a"},
        {"//a.mp3", "//", "a.mp3", "//", ".mp3", "//a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPartOf(c.path), c.folder_part);
        EXPECT_EQ(NamePartOf(c.path), c.name_part);
        EXPECT_EQ(FolderOf(c.path), c.folder);
        EXPECT_EQ(ExtensionOf(c.path), c.extension);
        EXPECT_EQ(WithoutExtension(c.path), c.without_extension);
    }
}

TEST(PathRules, AppendAddsOneSeparatorOnly) {
    EXPECT_EQ(AppendToFolder("/music", "a.mp3"), "/music/a.mp3");
    EXPECT_EQ(AppendToFolder("/", "a.mp3"), "/a.mp3");
    // An empty folder still gets the separator, giving "/a.mp3".
    EXPECT_EQ(AppendToFolder("", "a.mp3"), "/a.mp3");
}

TEST(PathRules, JoinFollowsTheValidatingRules) {
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("a", ""), "a");
    EXPECT_EQ(JoinPath("/dest", "Queen"), "/dest/Queen");
    EXPECT_EQ(JoinPath("/dest/", "Queen"), "/dest/Queen");
    // An absolute second part replaces the first; a NUL in it throws CommandError naming that
    // part, NUL included.
    EXPECT_EQ(JoinPath("/dest", "/abs"), "/abs");
    try {
        JoinPath("/dest", std::string("a\0b", 3));
        FAIL() << "a NUL must be refused";
    } catch (const CommandError& error) {
        EXPECT_EQ(error.Message(),
                  "パスに無効な文字が含まれています\r\n[a" + std::string(1, '\0') + "b]");
    }
}
#endif

TEST(PathRules, TrimRemovesOnlyControlsAndSpace) {
    // Only ASCII controls and space are trimmed: the ideographic space and the no-break space
    // stay.
    EXPECT_EQ(Trim(" \t\r\nName \x01"), "Name");
    EXPECT_EQ(Trim("\u3000Name\u00a0"), "\u3000Name\u00a0");
    EXPECT_EQ(TrimRight("  a  "), "  a");
    EXPECT_EQ(Trim("   "), "");
}

TEST(PathRules, CaseFoldingIsAsciiOnly) {
    EXPECT_TRUE(EqualIgnoringAsciiCase("Song.MP3", "sONG.mp3"));
    // É and é differ only outside ASCII, so they do not compare equal; "ab" against "abc" fails on
    // length.
    EXPECT_FALSE(EqualIgnoringAsciiCase("É", "é"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("ab", "abc"));
}

}  // namespace
}  // namespace musictidy
