#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostile_mp3.h"
#include "scan/artist_reader.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "tag_layouts.h"
#include "text/utf8.h"

// The ID3v2 layouts of real collections: cover pictures on either side of the
// artist, unsynchronisation, extended headers, sizes in the wrong form and broken
// frames. Each gives its artist, as mutagen reads it.
namespace musictidy {
namespace {

using namespace testing;

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string Title(int version) {
    return Id3v2TextFrame(version == 2 ? "TT2" : "TIT2", {"Title"}, version, Id3Text::kLatin1);
}

std::string Artist(int version, const std::string& name = "Artist") {
    const Id3Text encoding = version == 2 ? Id3Text::kLatin1 : Id3Text::kUtf16;
    return Id3v2TextFrame(version == 2 ? "TP1" : "TPE1", {name}, version, encoding);
}

std::string Mp3(int version, const std::string& frames, std::size_t padding = 0,
                std::uint8_t flags = 0) {
    return Id3v2Tag(version, frames, padding, flags) + MpegFrames();
}

// A v2.4 artist frame with a data-length indicator (the length of `body`), and
// unsynchronised when `more_flags` say so.
std::string DataLengthFrame(const std::string& body, std::uint16_t more_flags = 0) {
    const std::string stored = (more_flags & 0x0002) != 0 ? Unsynchronised(body) : body;
    return Id3v2Frame("TPE1", SynchSafe(static_cast<std::uint32_t>(body.size())) + stored, 4,
                      static_cast<std::uint16_t>(0x0001 | more_flags));
}

struct LayoutCase {
    const char* what;
    std::string bytes;
    std::string artist;
};

std::vector<LayoutCase> LayoutCases() {
    std::vector<LayoutCase> cases;
    for (const int version : {2, 3, 4}) {
        const std::string v = "v2." + std::to_string(version) + ", ";
        const std::string picture = PictureFrame(version, kMegabyte, version);
        cases.push_back({"artist before a 1 MB picture",
                         Mp3(version, Title(version) + Artist(version) + picture, 64), "Artist"});
        cases.push_back({"artist after a 1 MB picture",
                         Mp3(version, Title(version) + picture + Artist(version), 64), "Artist"});
        if (version < 4) {
            const std::string after = Title(version) + picture + Artist(version, "Ünsync ÿ");
            cases.push_back({"whole tag unsynchronised, artist after the picture",
                             Mp3(version, Unsynchronised(after), 32, 0x80), "Ünsync ÿ"});
            const std::string before = Title(version) + Artist(version, "ÿÿ") + picture;
            cases.push_back({"whole tag unsynchronised, artist before the picture",
                             Mp3(version, Unsynchronised(before), 0, 0x80), "ÿÿ"});
        }
    }
    const std::string utf16_y = std::string("\x01\xFF\xFE\xFF\0\xFF\0", 7);  // "ÿÿ"
    const std::string title_256 = std::string(1, '\0') + std::string(255, 'T');
    const std::string long_name(300, 'N');
    // 0x050505 bytes: read as syncsafe, its size would end the frame at byte
    // 0x014285 of its body, where a zero byte stands that is no padding.
    std::string plain_size_picture =
        std::string("\0image/png\0\x03\0", 13) + PictureData(0x050505 - 13);
    plain_size_picture.replace(0x014285, 2, std::string("\0x", 2));
    const std::string short_artist = Id3v2TextFrame("TPE1", {"ABBA"}, 4, Id3Text::kLatin1);
    cases.insert(
        cases.end(),
        {
            {"v2.4 frame unsynchronised by its own flag",
             Mp3(4, Id3v2Frame("TPE1", Unsynchronised(utf16_y), 4, 0x0002)), "ÿÿ"},
            {"v2.4 tag header says every frame is unsynchronised",
             Mp3(4, Title(4) + Id3v2Frame("TPE1", Unsynchronised(utf16_y), 4), 0, 0x80), "ÿÿ"},
            {"v2.4 data-length indicator", Mp3(4, DataLengthFrame("\x03Length")), "Length"},
            {"v2.4 data-length indicator and unsynchronisation",
             Mp3(4, DataLengthFrame(utf16_y, 0x0002)), "ÿÿ"},
            {"v2.3 compressed artist frame",
             Mp3(3, Id3v2Frame("TPE1",
                               std::string("\0\0\0\x05", 4) +
                                   CompressedRun(std::string("\0Zip", 4), 1, 'A'),
                               3, 0x0080)),
             "ZipA"},
            {"v2.3 extended header without padding",
             Mp3(3, Id3v23ExtendedHeader(0) + Title(3) + Artist(3), 0, 0x40), "Artist"},
            {"v2.3 extended header with padding",
             Mp3(3, Id3v23ExtendedHeader(100) + Title(3) + Artist(3), 100, 0x40), "Artist"},
            {"v2.3 extended header with a CRC",
             Mp3(3, Id3v23ExtendedHeader(0, true) + Title(3) + Artist(3), 20, 0x40), "Artist"},
            {"v2.3 extended header in an unsynchronised tag",
             Mp3(3, Unsynchronised(Id3v23ExtendedHeader(0) + Artist(3, "ÿ")), 0, 0xC0), "ÿ"},
            {"v2.4 extended header without padding, a short artist last",
             Mp3(4, Id3v24ExtendedHeader() + Title(4) + short_artist, 0, 0x40), "ABBA"},
            {"v2.4 extended header with padding",
             Mp3(4, Id3v24ExtendedHeader(true) + Title(4) + Artist(4), 300, 0x40), "Artist"},
            {"extended-header flag without an extended header",
             Mp3(3, Title(3) + Artist(3), 0, 0x40), "Artist"},
            {"v2.4 broken frame: a data-length flag its body cannot hold",
             Mp3(4,
                 Title(4) + Id3v2Frame("TCMP", "1", 4, 0x0001) +
                     Id3v2Frame("TLEN", std::string("\0\0", 2), 4, 0x0001) + Artist(4),
                 64),
             "Artist"},
            {"v2.4 tag with plain (v2.3) frame sizes",
             Mp3(4,
                 PlainSizeFrame("TIT2", title_256) + PlainSizeFrame("APIC", plain_size_picture) +
                     PlainSizeFrame("TPE1", std::string(1, '\0') + long_name),
                 0),
             long_name},
            {"v2.4 tag with plain frame sizes, then padding",
             Mp3(4,
                 PlainSizeFrame("TIT2", title_256) +
                     PlainSizeFrame("TPE1", std::string("\0iTunes", 7)),
                 512),
             "iTunes"},
            {"v2.3 frame size far past the tag's end",
             Mp3(3,
                 std::string("TIT2\x7F\xFF\xFF\x00\0\0", 10) + std::string("\0title", 6) +
                     Artist(3),
                 16),
             "Artist"},
            {"rubbish between frames", Mp3(4, Title(4) + "rubbish" + Artist(4), 16), "Artist"},
            {"rubbish after the artist frame",
             Id3v2Tag(4, Artist(4) + "rubbish\xFF") + MpegFrames(), "Artist"},
            {"empty frame before the artist", Mp3(3, Id3v2Frame("TCOM", "", 3) + Artist(3), 16),
             "Artist"},
            {"the first of two artist frames", Mp3(3, Artist(3, "First") + Artist(3, "Second")),
             "First"},
            {"chapter holding an artist, then the tag's artist",
             Mp3(4, Id3v2Frame("CHAP",
                               std::string("c1\0", 3) + std::string(16, '\0') + Artist(4, "Inner"),
                               4) +
                        Artist(4, "Outer")),
             "Outer"},
            {"v2.4 footer", Mp3(4, Artist(4), 0, 0x10) + std::string("3DI\x04\0\x10\0\0\0\0", 10),
             "Artist"},
            {"artist frame running a byte past the tag's end, as TagLib reads it",
             Id3v2Tag(2, std::string("TP1\0\0\x07\0Bj\xF6rk", 12)) + MpegFrames(), "Björk"},
            {"artist frame too long for the tag", Mp3(4, Artist(4).substr(0, 12) + "\x7F\x7F"), ""},
        });
    return cases;
}

TEST(TagLayouts, EveryLayoutGivesItsArtist) {
    for (const auto& c : LayoutCases()) {
        SCOPED_TRACE(c.what);
        const std::string artist = ReadArtistFromBytes(c.bytes);
        EXPECT_EQ(artist, c.artist);
        EXPECT_TRUE(IsValidUtf8(artist));
    }
}

TEST(TagLayouts, OneReaderReadsEveryFileFromDisk) {
    const TempDir folder;
    ArtistReader reader;
    int index = 0;
    for (const auto& c : LayoutCases()) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Child(std::to_string(index++) + ".mp3");
        WriteBytes(PathFromUtf8(path), c.bytes);
        EXPECT_EQ(reader.ReadFile(path), c.artist);
    }
}

}  // namespace
}  // namespace musictidy
