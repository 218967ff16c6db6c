#include "scan/artist_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "scan/shell_property.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

using testing::Id3Text;
using testing::Id3v1Tag;
using testing::Id3v2Frame;
using testing::Id3v2Tag;
using testing::Id3v2TextFrame;
using testing::Mp3WithId3v1Artist;
using testing::Mp3WithId3v2Artists;
using testing::Mp3WithoutTags;
using testing::MpegFrames;

struct ArtistCase {
    const char* what;
    std::string bytes;
    std::string artist;
};

std::vector<ArtistCase> ArtistCases() {
    const std::string v23_japanese = Mp3WithId3v2Artists({"山田太郎", "Ｂａｎｄ"}, 3);
    const std::string tagged = Mp3WithId3v2Artists({"Artist A", "Artist B"}, 4);
    return {
        {"v2.4, two UTF-8 artists", tagged, "Artist A; Artist B"},
        {"v2.3, UTF-16 Japanese", v23_japanese, "山田太郎; Ｂａｎｄ"},
        {"v2.4, UTF-16 big-endian",
         Mp3WithId3v2Artists({"Ünïcödé", "𝄞 clef"}, 4, Id3Text::kUtf16Be), "Ünïcödé; 𝄞 clef"},
        {"v2.3, Latin-1", Mp3WithId3v2Artists({"Beyoncé"}, 3, Id3Text::kLatin1), "Beyoncé"},
        {"v2.2, TP1 frame", Mp3WithId3v2Artists({"Old Tagger"}, 2), "Old Tagger"},
        {"empty first value", Mp3WithId3v2Artists({"", "B"}, 4), "B"},
        {"empty middle value", Mp3WithId3v2Artists({"A", "", "B"}, 4), "A; ; B"},
        {"UTF-16 empty middle value", Mp3WithId3v2Artists({"A", "", "B"}, 3), "A; ; B"},
        {"one terminating null ends the value",
         Id3v2Tag(4, Id3v2Frame("TPE1", std::string("\x03Solo\0", 6), 4)) + MpegFrames(), "Solo"},
        {"UTF-16 values without their own byte-order mark take the first one's",
         Id3v2Tag(3, Id3v2Frame("TPE1", std::string("\x01\xFE\xFF\0A\0\0\0B", 10), 3)) +
             MpegFrames(),
         "A; B"},
        {"ID3v1 only", Mp3WithId3v1Artist("Café Tacvba"), "Café Tacvba"},
        {"ID3v2 without artist falls back to ID3v1",
         Id3v2Tag(4, Id3v2TextFrame("TIT2", {"Song"}, 4, Id3Text::kUtf8)) + MpegFrames() +
             Id3v1Tag("From v1"),
         "From v1"},
        {"ID3v2 artist wins over ID3v1", tagged + Id3v1Tag("Ignored"), "Artist A; Artist B"},
        {"no tag", Mp3WithoutTags(), ""},
        {"ID3v2 without artist, no ID3v1",
         Id3v2Tag(3, Id3v2TextFrame("TIT2", {"Song"}, 3, Id3Text::kUtf16)) + MpegFrames(), ""},
        {"empty file", "", ""},
        {"truncated inside the artist frame", tagged.substr(0, 40), ""},
        {"tag declares far more than the file holds",
         std::string("ID3\x04\0\0\x7F\x7F\x7F\x7F", 10) +
             Id3v2TextFrame("TPE1", {"Cut"}, 4, Id3Text::kUtf8),
         "Cut"},
        {"unknown major version", std::string("ID3\x05") + tagged.substr(4), ""},
        {"bad text encoding byte", Id3v2Tag(4, Id3v2Frame("TPE1", "\x07Name", 4)) + MpegFrames(),
         ""},
        {"garbage", std::string(5000, '\xFF'), ""},
        {"header only", "ID3", ""},
    };
}

TEST(ArtistReader, ReadsTheArtistFramesAndFallsBackToId3v1) {
    for (const auto& c : ArtistCases()) {
        SCOPED_TRACE(c.what);
        const std::string artist = ReadArtistFromBytes(c.bytes);
        EXPECT_EQ(artist, c.artist);
        EXPECT_TRUE(IsValidUtf8(artist));
    }
}

TEST(ArtistReader, ReadsTheSameFromFilesAsFromBytes) {
    const testing::TempDir folder;
    int index = 0;
    for (const auto& c : ArtistCases()) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Child(std::to_string(index++) + ".mp3");
        testing::WriteBytes(PathFromUtf8(path), c.bytes);
        EXPECT_EQ(ReadArtistFromFile(path), c.artist);
        EXPECT_EQ(GetShellProperty(path, "System.Music.Artist"), c.artist);
    }
}

TEST(ArtistReader, MalformedTextNeverGivesInvalidUtf8) {
    const std::vector<std::string> frames = {
        Id3v2Frame("TPE1", "\x03\xC3(\xFF bad", 4),                           // broken UTF-8
        Id3v2Frame("TPE1", std::string("\x01\xFF\xFE\x00\xD8\x41\0", 7), 4),  // lone surrogate
        Id3v2Frame("TPE1", std::string("\x01\xFF\xFE\x41", 4), 4),            // odd length
        Id3v2Frame("TPE1", "\x01no byte-order mark", 4),
    };
    for (const auto& frame : frames) {
        const std::string artist = ReadArtistFromBytes(Id3v2Tag(4, frame) + MpegFrames());
        EXPECT_TRUE(IsValidUtf8(artist)) << artist;
    }
}

TEST(ShellProperty, GivesNothingForWhatItCannotRead) {
    const testing::TempDir folder;
    const std::string song = folder.Child("song.mp3");
    testing::WriteBytes(PathFromUtf8(song), Mp3WithId3v2Artists({"Known"}, 4));
    ASSERT_EQ(GetShellProperty(song, "System.Music.Artist"), "Known");

    EXPECT_EQ(GetShellProperty(song, "System.Title"), "");
    EXPECT_EQ(GetShellProperty(song, ""), "");
    EXPECT_EQ(GetShellProperty(folder.Child("missing.mp3"), "System.Music.Artist"), "");
    EXPECT_EQ(GetShellProperty(folder.Child("no/such/folder/a.mp3"), "System.Music.Artist"), "");
    EXPECT_EQ(GetShellProperty(folder.text(), "System.Music.Artist"), "");
    EXPECT_EQ(GetShellProperty(std::string("a\0b", 3), "System.Music.Artist"), "");

#ifndef _WIN32
    // A FIFO would block a plain open; it must come back at once with nothing.
    const std::string fifo = folder.Child("pipe.mp3");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(GetShellProperty(fifo, "System.Music.Artist"), "");
#endif
}

}  // namespace
}  // namespace musictidy
