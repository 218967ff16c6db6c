#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "scan/artist_reader.h"
#include "scan/id3_artist.h"
#include "scan/memory_byte_source.h"
#include "scan/tag_window.h"
#include "support/mp3_fixture.h"
#include "tag_layouts.h"
#include "watched_source.h"

// What the artist reader asks of a file: never a cover picture it can pass over,
// and never more than its read budget, whatever the tag declares.
namespace musictidy {
namespace {

using namespace testing;

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string ArtistFrame(int version) {
    return Id3v2TextFrame(version == 2 ? "TP1" : "TPE1", {"Artist"}, version,
                          version == 4 ? Id3Text::kUtf8 : Id3Text::kLatin1);
}

std::string TitleFrame(int version) {
    return Id3v2TextFrame(version == 2 ? "TT2" : "TIT2", {"Title"}, version, Id3Text::kLatin1);
}

TEST(ReadExtent, APictureAfterTheArtistIsNeverRead) {
    for (const int version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        const std::string frames =
            TitleFrame(version) + ArtistFrame(version) + PictureFrame(version, kMegabyte);
        const std::string file = Id3v2Tag(version, frames, 256) + MpegFrames() + Id3v1Tag("v1");
        MemoryByteSource bytes(file);
        WatchedSource watched(bytes);
        EXPECT_EQ(ArtistReader().Read(watched), "Artist");
        EXPECT_LE(watched.BytesAsked(), TagWindow::kFirstRead);
    }
}

// The scan reads the artist with the readings, which may follow the picture: it looks
// past the picture without reading it, and in a tag unsynchronised as a whole, where
// passing it would mean decoding it, not at all.
TEST(ReadExtent, TheReadingsAreLookedForWithoutReadingAPicture) {
    const struct {
        int version;
        bool unsynchronised;
    } kTags[] = {{2, false}, {3, false}, {4, false}, {3, true}};
    for (const auto& tag : kTags) {
        SCOPED_TRACE(std::to_string(tag.version) + (tag.unsynchronised ? " unsynchronised" : ""));
        std::string frames = TitleFrame(tag.version) + ArtistFrame(tag.version) +
                             PictureFrame(tag.version, kMegabyte);
        if (tag.unsynchronised) {
            frames = Unsynchronised(frames);
        }
        const std::string file =
            Id3v2Tag(tag.version, frames, 256, tag.unsynchronised ? 0x80 : 0) + MpegFrames();
        MemoryByteSource bytes(file);
        WatchedSource watched(bytes);
        EXPECT_EQ(ArtistReader().ReadTexts(watched).artist, "Artist");
        EXPECT_LE(watched.BytesAsked(), 2 * TagWindow::kFirstRead);
    }
}

TEST(ReadExtent, APictureBeforeTheArtistIsPassedOver) {
    for (const int version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        const std::size_t picture_start = kId3v2HeaderSize + TitleFrame(version).size();
        const std::string picture = PictureFrame(version, kMegabyte);
        const std::string frames = TitleFrame(version) + picture + ArtistFrame(version);
        const std::string file = Id3v2Tag(version, frames, 256) + MpegFrames();
        MemoryByteSource bytes(file);
        WatchedSource watched(bytes);
        EXPECT_EQ(ArtistReader().Read(watched), "Artist");
        // The first read may take the picture's first few KiB; nothing more of it.
        const std::uint64_t picture_end = picture_start + picture.size();
        EXPECT_EQ(watched.BytesAskedWithin(TagWindow::kFirstRead, picture_end - 16), 0u);
        EXPECT_LE(watched.BytesAsked(), 3 * TagWindow::kFirstRead);
    }
}

TEST(ReadExtent, AnUnsynchronisedTagIsReadOnlyUpToItsArtist) {
    const std::string frames = TitleFrame(3) + PictureFrame(3, kMegabyte / 2) + ArtistFrame(3) +
                               PictureFrame(3, kMegabyte, 2);
    const std::string stored = Unsynchronised(frames);
    const std::string file = Id3v2Tag(3, stored, 0, 0x80) + MpegFrames();
    MemoryByteSource bytes(file);
    WatchedSource watched(bytes);
    EXPECT_EQ(ArtistReader().Read(watched), "Artist");
    EXPECT_LE(watched.BytesAsked(),
              kMegabyte / 2 + kMegabyte / 8 + TagWindow::kUnsynchronisedChunk);
}

// A 300 MB file: an ID3v2 header declaring the largest tag, then empty frames up
// to the ID3v1 tag at its end; made as it is read.
class EndlessTag : public ByteSource {
public:
    EndlessTag(int version, std::uint8_t flags)
        : frame_(version == 2 ? std::string(6, '\0') : std::string(10, '\0')),
          tail_(Id3v1Tag("Tail")) {
        frame_.replace(0, version == 2 ? 3 : 4, version == 2 ? "TXX" : "TXXX");
        header_ = Id3v2Tag(version, "", 0, flags);
        header_.replace(6, 4, "\x7F\x7F\x7F\x7F");
    }

    std::uint64_t Size() const override { return 300 * kMegabyte; }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) override {
        const std::uint64_t tail_start = Size() - tail_.size();
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint64_t at = offset + i;
            into[i] = at < header_.size() ? header_[at]
                      : at < tail_start   ? frame_[(at - header_.size()) % frame_.size()]
                                          : tail_[at - tail_start];
        }
        return length;
    }

private:
    std::string frame_;
    std::string tail_;
    std::string header_;
};

TEST(ReadExtent, ATagDeclaring256MegabytesIsReadNoFurtherThanTheBudget) {
    for (const auto& [version, flags] : {std::pair{4, 0}, std::pair{3, 0x80}, std::pair{2, 0}}) {
        SCOPED_TRACE(version);
        EndlessTag endless(version, static_cast<std::uint8_t>(flags));
        WatchedSource watched(endless);
        // No artist frame within the budget: the ID3v1 tag is still read.
        EXPECT_EQ(ArtistReader().Read(watched), "Tail");
        EXPECT_LE(watched.BytesAsked(), TagWindow::kReadBudget + kId3v1TagSize);
        // The empty frames go on past it: the budget is what ended the walk.
        EXPECT_GT(watched.BytesAsked(), TagWindow::kReadBudget / 2);
    }
}

}  // namespace
}  // namespace musictidy
