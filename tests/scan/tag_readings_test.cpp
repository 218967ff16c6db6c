// The readings of the artist and the title that Japanese taggers, Windows Media
// Player and iTunes keep in the tags' sort fields, read with the artist in the same
// read of the tag: ID3v2.4 and 2.3 (TSOP, TSOT), the XSOP and XSOT iTunes writes into
// ID3v2.3, MP4 "soar" and "sonm"; after a cover picture too, which is never read. The
// album artist's reading (TSO2, "soaa") stands for the artist's where it is the same
// artist.
#include <gtest/gtest.h>

#include <string>

#include "platform/path_text.h"
#include "scan/artist_reader.h"
#include "scan/memory_byte_source.h"
#include "scan/scan_commands.h"
#include "scan/tag_window.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"
#include "support/silent_ui.h"
#include "support/temp_dir.h"
#include "watched_source.h"

namespace musictidy {
namespace {

using testing::M4aFile;
using testing::M4aLayout;
using testing::Mp3WithReadings;
using testing::WatchedSource;

constexpr std::size_t kCover = 300 * 1024;

TEST(TagReadings, AreReadFromEachKindOfSortField) {
    M4aLayout m4a;
    m4a.artists = {"颯"};
    m4a.title = "明日";
    m4a.artist_sort = "はやて";
    m4a.title_sort = "あす";
    m4a.cover_bytes = kCover;
    const struct {
        const char* what;
        std::string bytes;
    } kFiles[] = {
        {"ID3v2.4 TSOP and TSOT", Mp3WithReadings("颯", "はやて", "明日", "あす", 4)},
        {"ID3v2.3 TSOP and TSOT", Mp3WithReadings("颯", "はやて", "明日", "あす", 3)},
        {"ID3v2.3 XSOP and XSOT, after a cover",
         Mp3WithReadings("颯", "はやて", "明日", "あす", 3, true, kCover)},
        {"ID3v2.4 after a cover",
         Mp3WithReadings("颯", "はやて", "明日", "あす", 4, false, kCover)},
        {"MP4 soar and sonm, after a cover", M4aFile(m4a)},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.what);
        MemoryByteSource bytes(file.bytes);
        WatchedSource watched(bytes);
        const TagTexts texts = ArtistReader().ReadTexts(watched);
        EXPECT_EQ(texts.artist, "颯");
        EXPECT_EQ(texts.readings, (TagReadings{"はやて", "明日", "あす"}));
        EXPECT_LE(watched.BytesAsked(), 4 * TagWindow::kFirstRead);  // never the picture
    }
    const std::string plain = testing::Mp3WithId3v2Artists({"YOASOBI"}, 4);
    MemoryByteSource without(plain);
    EXPECT_TRUE(ArtistReader().ReadTexts(without).readings.Empty());
}

// Some taggers fill only the album artist's reading: it is the artist's where the album
// artist is the same artist, and no one's where it is another ("Various Artists").
TEST(TagReadings, TheAlbumArtistsReadingIsTheArtistsWhereTheyAreOne) {
    using testing::Id3Text;
    const auto mp3 = [](const std::string& album_artist, int version) {
        const Id3Text encoding = version == 4 ? Id3Text::kUtf8 : Id3Text::kUtf16;
        return testing::Id3v2Tag(
                   version,
                   testing::Id3v2TextFrame("TPE1", {"颯"}, version, encoding) +
                       testing::Id3v2TextFrame("TPE2", {album_artist}, version, encoding) +
                       testing::Id3v2TextFrame("TSO2", {"はやて"}, version, encoding),
                   64) +
               testing::MpegFrames();
    };
    const auto m4a = [](const std::string& album_artist) {
        M4aLayout layout;
        layout.artists = {"颯"};
        layout.album_artist = album_artist;
        layout.album_artist_sort = "はやて";
        return M4aFile(layout);
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* reading;
    } kFiles[] = {
        {"ID3v2.4, the same artist", mp3("颯", 4), "はやて"},
        {"ID3v2.3, the same artist", mp3("颯", 3), "はやて"},
        {"ID3v2.4, a compilation", mp3("Various Artists", 4), ""},
        {"MP4, the same artist", m4a("颯"), "はやて"},
        {"MP4, a compilation", m4a("Various Artists"), ""},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.what);
        MemoryByteSource bytes(file.bytes);
        EXPECT_EQ(ArtistReader().ReadTexts(bytes).readings.artist_reading, file.reading);
    }
}

// The scan keeps each file's readings with its row; a list loaded after has none.
TEST(TagReadings, AScanKeepsThemWithTheRows) {
    testing::TempDir dir;
    testing::WriteBytes(dir.path() / PathFromUtf8("01 明日.mp3"),
                        Mp3WithReadings("颯", "はやて", "明日", "あす", 4));
    testing::WriteBytes(dir.path() / "plain.mp3", testing::Mp3WithId3v2Artists({"Queen"}, 3));
    MusicList list;
    testing::SilentUi ui;
    Mp3ScanCommand(dir.text(), list, ui);
    ASSERT_EQ(list.RowCount(), 3);
    for (int row = 1; row < list.RowCount(); ++row) {
        SCOPED_TRACE(list.Cell(1, row));
        if (list.Cell(1, row) == "plain.mp3") {
            EXPECT_EQ(list.Readings(row), nullptr);
        } else {
            ASSERT_NE(list.Readings(row), nullptr);
            EXPECT_EQ(*list.Readings(row), (TagReadings{"はやて", "明日", "あす"}));
        }
    }
}

}  // namespace
}  // namespace musictidy
