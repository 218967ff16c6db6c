#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/artist_reader.h"
#include "support/mp3_fixture.h"
#include "tag_layouts.h"
#include "text/utf8.h"

// Tags from old Japanese tag editors hold Shift_JIS (as Windows' code page 932)
// where ISO-8859-1 is declared: in ID3v1 and in ID3v2 text frames with encoding
// byte 0. Such text reads as Japanese; Latin-1 names stay Latin-1.
namespace musictidy {
namespace {

using namespace testing;

struct TextCase {
    const char* what;
    std::string bytes;  // as the tag stores them
    std::string text;   // UTF-8
};

const std::vector<TextCase>& TextCases() {
    static const std::vector<TextCase> cases = {
        {"kanji and katakana", "\x89\x46\x91\xBD\x93\x63\x83\x71\x83\x4A\x83\x8B", "宇多田ヒカル"},
        {"ASCII mixed with hiragana and kanji", "X JAPAN \x82\xC6 \x93\x8C\x8B\x9E\x8E\x96\x95\xCF",
         "X JAPAN と 東京事変"},
        {"NEC row 13 and the full-width tilde", "\x87\x40\x94\xD4\x81\x60\x82\x62\x82\x63",
         "①番\uFF5EＣＤ"},
        {"IBM extension kanji", "\xFA\x40\xFA\x55", "ⅰ￤"},
        {"hiragana", "\x95\x6C\x8D\xE8\x82\xA0\x82\xE4\x82\xDD", "浜崎あゆみ"},
        {"Latin-1, é at the end", "Beyonc\xE9", "Beyoncé"},
        {"Latin-1, é before a space", "Caf\xE9 Tacvba", "Café Tacvba"},
        {"Latin-1, ö before r (the user-defined rows)", "Bj\xF6rk", "Björk"},
        {"Latin-1, ó before s", "Sigur R\xF3s", "Sigur Rós"},
        {"Latin-1, ö in the middle", "Mot\xF6rhead", "Motörhead"},
        {"half-width katakana alone hold no double-byte character", "\xB1\xB2\xB3", "±²³"},
        {"a pair the code page leaves undefined", "\x85\x40", "\xC2\x85@"},
        {"a lead byte with nothing after it", "ABBA\x82", "ABBA\xC2\x82"},
        {"plain ASCII", "Queen", "Queen"},
    };
    return cases;
}

std::vector<std::pair<std::string, std::string>> Placements(const std::string& bytes) {
    return {
        {"ID3v1", MpegFrames() + Id3v1TagWithRawArtist(bytes)},
        {"ID3v2.2 TP1", Id3v2Tag(2, RawTextFrame("TP1", bytes, 2)) + MpegFrames()},
        {"ID3v2.3 TPE1", Id3v2Tag(3, RawTextFrame("TPE1", bytes, 3), 16) + MpegFrames()},
        {"ID3v2.4 TPE1", Id3v2Tag(4, RawTextFrame("TPE1", bytes, 4)) + MpegFrames()},
        {"ID3v2 without artist, then ID3v1", Id3v2Tag(3, RawTextFrame("TIT2", "\x83\x71", 3)) +
                                                 MpegFrames() + Id3v1TagWithRawArtist(bytes)},
    };
}

TEST(LegacyTagText, Latin1DeclaredTextReadsAsJapaneseOnlyWhenItIsShiftJis) {
    for (const auto& c : TextCases()) {
        for (const auto& [where, file] : Placements(c.bytes)) {
            SCOPED_TRACE(std::string(c.what) + " in " + where);
            const std::string artist = ReadArtistFromBytes(file);
            EXPECT_EQ(artist, c.text);
            EXPECT_TRUE(IsValidUtf8(artist));
        }
    }
}

TEST(LegacyTagText, EachValueOfAFrameIsDecodedOnItsOwn) {
    const std::string values = std::string("\x83\x71\x83\x4A\x83\x8B", 6) + '\0' + "Bj\xF6rk";
    EXPECT_EQ(ReadArtistFromBytes(Id3v2Tag(3, RawTextFrame("TPE1", values, 3)) + MpegFrames()),
              "ヒカル; Björk");
}

TEST(LegacyTagText, UnicodeFramesAreNotReinterpreted) {
    // Latin-1 letters in UTF-16 and UTF-8 frames whose code units would be valid
    // Shift_JIS pairs if taken as bytes.
    EXPECT_EQ(ReadArtistFromBytes(Mp3WithId3v2Artists({"Amélie"}, 3, Id3Text::kUtf16)), "Amélie");
    EXPECT_EQ(ReadArtistFromBytes(Mp3WithId3v2Artists({"宇多田ヒカル"}, 4, Id3Text::kUtf8)),
              "宇多田ヒカル");
    EXPECT_EQ(ReadArtistFromBytes(Mp3WithId3v2Artists({"宇多田ヒカル"}, 3, Id3Text::kUtf16Be)),
              "宇多田ヒカル");
}

}  // namespace
}  // namespace musictidy
