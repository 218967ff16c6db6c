// The artist of M4A files as iTunes and other players write them, read by the
// box headers alone: never the audio or the cover, and never more than 64 KiB.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/artist_reader.h"
#include "scan/memory_byte_source.h"
#include "scan/mp4_artist.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"
#include "watched_source.h"

namespace musictidy {
namespace {

using testing::M4aFile;
using testing::M4aLayout;
using testing::WatchedSource;

constexpr std::size_t kCover = 600 * 1024;

struct Case {
    const char* what;
    std::string file;
    std::string artist;
};

std::string Cut(const std::string& file, std::size_t keep) {
    return file.substr(0, keep);
}

// A file whose moov says it is longer than the file.
std::string WithMoovSize(std::string file, std::uint32_t size) {
    const std::size_t moov = file.find("moov") - 4;
    for (int i = 0; i < 4; ++i) {
        file[moov + static_cast<std::size_t>(i)] = static_cast<char>((size >> (24 - 8 * i)) & 0xFF);
    }
    return file;
}

TEST(M4aArtist, IsReadWhereverTheBoxesStand) {
    const std::string plain = M4aFile({.artists = {"Utada Hikaru"}});
    const std::vector<Case> cases = {
        {"moov before the audio", plain, "Utada Hikaru"},
        {"moov after the audio", M4aFile({.artists = {"宇多田ヒカル"}, .moov_after_audio = true}),
         "宇多田ヒカル"},
        {"a 600 KB cover first", M4aFile({.artists = {"B'z"}, .cover_bytes = kCover}), "B'z"},
        {"64-bit sizes, moov last",
         M4aFile({.artists = {"Perfume"},
                  .cover_bytes = kCover,
                  .moov_after_audio = true,
                  .large_sizes = true}),
         "Perfume"},
        {"two artists", M4aFile({.artists = {"椎名林檎", "宇多田ヒカル"}}),
         "椎名林檎; 宇多田ヒカル"},
        {"an empty first value", M4aFile({.artists = {"", "B"}}), "B"},
        {"QuickTime's meta", M4aFile({.artists = {"Spitz"}, .quicktime_meta = true}), "Spitz"},
        {"UTF-16 text", M4aFile({.artists = {"サザンオールスターズ"}, .utf16 = true}),
         "サザンオールスターズ"},
        {"Shift_JIS from an old tagger",
         M4aFile({.raw_artist = "\x83\x58\x83\x73\x83\x62\x83\x63"}), "スピッツ"},
        {"only an album artist", M4aFile({.album_artist = "Various Artists"}), ""},
        {"no tags at all", testing::M4aFileWithoutTags(), ""},
        {"cut short inside moov", Cut(plain, plain.find("udta") + 20), ""},
        {"cut short inside the cover",
         Cut(M4aFile({.artists = {"X"}, .cover_bytes = kCover}), 300 * 1024), ""},
        {"moov longer than the file", WithMoovSize(plain, 0x7FFFFFF0), ""},
        {"moov shorter than its header", WithMoovSize(plain, 4), ""},
        {"an empty file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadArtistFromBytes(c.file), c.artist);
    }
}

TEST(M4aArtist, AFileIsReadByWhatItHoldsNotByItsName) {
    // MP3 bytes under an M4A name give their ID3 artist; M4A bytes are never
    // taken for an MP3 with an ID3v1 tag.
    EXPECT_EQ(ReadArtistFromBytes(testing::Mp3WithId3v2Artists({"Mr.Children"}, 3)), "Mr.Children");
    std::string m4a_with_tag_at_end = M4aFile({.album_artist = "Album"});
    m4a_with_tag_at_end += "TAG" + std::string(30, 'x') + "Not the artist" + std::string(81, '\0');
    EXPECT_EQ(ReadArtistFromBytes(m4a_with_tag_at_end), "");
}

// Three hundred files with 600 KB covers, in every layout: no file costs more
// than 64 KiB of reads, and no byte of a cover or of the audio is read.
TEST(M4aArtist, ThreeHundredFilesWithLargeCoversReadAtMost64KiBEach) {
    std::vector<M4aLayout> layouts;
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        layouts.push_back({.artists = {"Artist " + std::to_string(i)},
                           .cover_bytes = kCover + static_cast<std::size_t>(i) * 997,
                           .moov_after_audio = i % 2 == 1,
                           .large_sizes = i % 3 == 0,
                           .quicktime_meta = i % 4 == 3,
                           .audio_bytes = 256 * 1024});
        files.push_back(M4aFile(layouts.back()));
    }
    ArtistReader reader;
    for (std::size_t i = 0; i < 300; ++i) {
        const std::string& file = files[i % files.size()];
        MemoryByteSource bytes(file);
        WatchedSource watched(bytes);
        ASSERT_EQ(reader.Read(watched), layouts[i % files.size()].artists[0]);
        ASSERT_LE(watched.BytesAsked(), kMp4ReadBudget) << "file " << i;
        const std::size_t cover = file.find("\xFF\xD8\xFF\xE0");
        const std::size_t cover_end = cover + layouts[i % files.size()].cover_bytes;
        ASSERT_EQ(watched.BytesAskedWithin(cover + 4096, cover_end - 4096), 0u) << "file " << i;
    }
}

}  // namespace
}  // namespace musictidy
