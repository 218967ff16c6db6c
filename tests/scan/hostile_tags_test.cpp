#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "hostile_mp3.h"
#include "scan/artist_reader.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "tag_layouts.h"

// Files that crash or swamp TagLib's stock ID3v2 reading must come back quickly
// with no artist and little memory, and the tags around them still read.
namespace musictidy {
namespace {

using testing::CompressedTextFrame;
using testing::Id3Text;
using testing::Id3v2Tag;
using testing::Id3v2TextFrame;
using testing::MpegFrames;
using testing::NestedChapterTag;

// Peak resident memory of this process since the last ResetPeakMemory(), in kB.
long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

long ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return PeakMemoryKb();
}

// Reads the file from disk, the way the scan does, and checks what it cost in memory.
std::string ReadWithinMemory(const std::string& bytes, long allowed_growth_kb) {
    const testing::TempDir folder;
    const std::string path = folder.Child("hostile.mp3");
    testing::WriteBytes(PathFromUtf8(path), bytes);
    const long before = ResetPeakMemory();
    std::string artist = ReadArtistFromFile(path);
    const long peak = PeakMemoryKb();
    if (before > 0 && peak > 0) {
        EXPECT_LT(peak - before, allowed_growth_kb) << "peak grew from " << before << " kB";
    }
    return artist;
}

constexpr int kChapterDepth = 20000;            // stock TagLib 1.13 overflows the stack here
constexpr std::size_t kExpandedRun = 60000000;  // ~60 KB of zlib data

TEST(HostileTags, ThousandsOfNestedChaptersAreNotParsed) {
    const std::string file = NestedChapterTag(kChapterDepth) + MpegFrames();
    EXPECT_EQ(ReadWithinMemory(file, 16 * 1024), "");

    const std::string artist_after =
        NestedChapterTag(kChapterDepth, Id3v2TextFrame("TPE1", {"After"}, 4, Id3Text::kUtf8));
    EXPECT_EQ(ReadWithinMemory(artist_after + MpegFrames(), 16 * 1024), "After");
}

TEST(HostileTags, AHugeCompressedArtistFrameIsNotExpanded) {
    const std::string frame = CompressedTextFrame("TPE1", "Bomb", kExpandedRun);
    const std::string file = Id3v2Tag(4, frame) + MpegFrames();
    ASSERT_LT(file.size(), 80u * 1024);
    const std::string artist = ReadWithinMemory(file, 16 * 1024);
    EXPECT_TRUE(artist.empty()) << "an artist of " << artist.size() << " bytes";
}

TEST(HostileTags, AHugeCompressedOtherFrameIsNotExpanded) {
    const std::string file = Id3v2Tag(4, CompressedTextFrame("TIT2", "Bomb", kExpandedRun) +
                                             Id3v2TextFrame("TPE1", {"Real"}, 4, Id3Text::kUtf8)) +
                             MpegFrames();
    EXPECT_EQ(ReadWithinMemory(file, 16 * 1024), "Real");
}

TEST(HostileTags, AnUnsynchronisedTagIsDecodedInSmallChunks) {
    // The whole tag has to be decoded up to the artist, 8 MB of picture included,
    // without ever holding much of it.
    const std::string frames = testing::PictureFrame(3, 8 * 1024 * 1024) +
                               Id3v2TextFrame("TPE1", {"After"}, 3, Id3Text::kUtf16);
    const std::string file = Id3v2Tag(3, testing::Unsynchronised(frames), 0, 0x80) + MpegFrames();
    EXPECT_EQ(ReadWithinMemory(file, 2 * 1024), "After");
}

TEST(HostileTags, ASmallCompressedArtistFrameIsRead) {
    const std::string file =
        Id3v2Tag(4, CompressedTextFrame("TPE1", std::string("Zip\0Band", 8), 5)) + MpegFrames();
    EXPECT_EQ(ReadArtistFromBytes(file), "Zip; BandAAAAA");
}

}  // namespace
}  // namespace musictidy
