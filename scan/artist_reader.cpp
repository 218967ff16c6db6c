/*
 * Reads the artist, or the wider set of tag texts, from a file path or a byte source. The path
 * wrappers give an empty result for a path that cannot be opened. The source readers give an empty
 * result when a read throws a std::exception. The `OrThrow` readers open `window_` first, then
 * take an MP4 tag if the bytes look like one. Otherwise they try the ID3v2 tag and fall back to
 * the ID3v1 tag at the end of the file. OpenId3v2Tag must run before frames are looked up, since
 * it sets the tag body that the frame search reads.
 */
#include "scan/artist_reader.h"

#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include "platform/path_rules.h"
#include "scan/file_byte_source.h"
#include "scan/id3_artist.h"
#include "scan/id3v2_frame_walk.h"
#include "scan/memory_byte_source.h"
#include "scan/mp4_artist.h"

namespace musictidy {

namespace {

// `read` of the file at `path`; an empty result when it cannot be opened.
template <typename Result, typename Read>
Result ReadOpenedFile(const std::string& path, const Read& read) {
    // Such a path is not even tried: it gives the same empty result as a file that will not open.
    if (HoldsInvalidPathCharacter(path)) {
        return {};
    }
    FileByteSource file(path);
    if (!file.IsOpen()) {
        return {};
    }
    return read(file);
}

// `read` of the source; an empty result for a tag that runs the reader out of memory:
// no artist, the scan goes on.
template <typename Result, typename Read>
Result ReadOrNothing(const Read& read) {
    // Only std::exception is caught; anything else a read throws goes on to the caller.
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

bool Unsynchronised(const Id3v2TagHeader& header) {
    return (header.flags & Id3v2TagHeader::kUnsynchronisation) != 0;
}

}  // namespace

std::string ArtistReader::ReadFile(const std::string& path) {
    return ReadOpenedFile<std::string>(path, [this](ByteSource& file) { return Read(file); });
}

std::string ArtistReader::Read(ByteSource& source) {
    return ReadOrNothing<std::string>([&] { return ReadOrThrow(source); });
}

TagTexts ArtistReader::ReadTextsOfFile(const std::string& path) {
    return ReadOpenedFile<TagTexts>(path, [this](ByteSource& file) { return ReadTexts(file); });
}

TagTexts ArtistReader::ReadTexts(ByteSource& source) {
    return ReadOrNothing<TagTexts>([&] { return ReadTextsOrThrow(source); });
}

std::optional<Id3v2TagHeader> ArtistReader::OpenId3v2Tag() {
    // The header is read from the file's first bytes; a file with no ID3v2 tag gives no header.
    auto header = Id3v2TagHeader::Parse(window_.FileBytes(0, kId3v2HeaderSize));
    if (header) {
        // The tag-wide unsynchronisation flag applies to the body only before version 2.4; a
        // frame's own flags are passed on separately below.
        window_.SetTagBody(kId3v2HeaderSize, header->body_length,
                           header->major_version < 4 && Unsynchronised(*header));
    }
    return header;
}

std::string ArtistReader::Id3v1Artist(std::uint64_t size) {
    // A file shorter than an ID3v1 tag cannot hold one.
    if (size < kId3v1TagSize) {
        return {};
    }
    // An ID3v1 tag sits in the file's last bytes.
    return ArtistFromId3v1Tag(window_.FileBytes(size - kId3v1TagSize, kId3v1TagSize), text_);
}

std::string ArtistReader::ReadOrThrow(ByteSource& source) {
    window_.Open(source);
    const std::uint64_t size = source.Size();
    // What the file holds decides, not its name: an MP3 named ".m4a" still gives
    // its ID3 artist.
    if (LooksLikeMp4(window_)) {
        return ArtistFromMp4(window_, size, text_);
    }
    // No artist frame, or one whose text comes out empty, falls through to ID3v1.
    if (const auto header = OpenId3v2Tag()) {
        if (const auto frame = FindArtistFrame(window_, *header)) {
            std::string artist = ArtistFromId3v2Frame(
                {header->major_version, Unsynchronised(*header), frame->flags, frame->body}, text_);
            if (!artist.empty()) {
                return artist;
            }
        }
    }
    return Id3v1Artist(size);
}

TagTexts ArtistReader::ReadTextsOrThrow(ByteSource& source) {
    window_.Open(source);
    const std::uint64_t size = source.Size();
    if (LooksLikeMp4(window_)) {
        return TextsFromMp4(window_, size, text_);
    }
    TagTexts texts;
    if (const auto header = OpenId3v2Tag()) {
        // The artist, the title, and the readings: TSOP and TSOT, or the XSOP and
        // XSOT iTunes writes into ID3v2.3; the album artist's (TPE2, TSO2) too. Of
        // version 2.2 only the album artist's reading iTunes writes (TS2).
        static constexpr std::string_view kFrames[] = {"TPE1", "TIT2", "TSOP", "TSOT",
                                                       "XSOP", "XSOT", "TPE2", "TSO2"};
        static constexpr std::string_view kFramesOf22[] = {"TP1", "TT2", "TP2", "TS2"};
        // The album artist and its reading are not returned; they only feed ArtistReading below.
        std::string album_artist;
        std::string album_artist_reading;
        // Version 2.2 frames have three-letter IDs, so the list is chosen by version.
        for (const Id3v2FoundFrame& frame :
             FindFrames(window_, *header,
                        header->major_version == 2 ? std::span<const std::string_view>(kFramesOf22)
                                                   : std::span<const std::string_view>(kFrames))) {
            std::string text = ArtistFromId3v2Frame(
                {header->major_version, Unsynchronised(*header), frame.flags, frame.body}, text_);
            const std::string_view id = frame.id;
            // Only TSOT and XSOT reach the last branch: every other ID in both lists is matched
            // above.
            std::string& field = id == "TPE1" || id == "TP1"    ? texts.artist
                                 : id == "TIT2" || id == "TT2"  ? texts.readings.title
                                 : id == "TSOP" || id == "XSOP" ? texts.readings.artist_reading
                                 : id == "TPE2" || id == "TP2"  ? album_artist
                                 : id == "TSO2" || id == "TS2"  ? album_artist_reading
                                                                : texts.readings.title_reading;
            // The first non-empty text wins: if both TSOP and XSOP are found, the later one is
            // dropped, but an empty first one is replaced.
            if (field.empty()) {
                field = std::move(text);
            }
        }
        // The artist's reading is worked out from what was found: its own frame, the artist, the
        // album artist and the album artist's reading.
        texts.readings.artist_reading =
            ArtistReading(std::move(texts.readings.artist_reading), texts.artist, album_artist,
                          std::move(album_artist_reading));
    }
    // Only the artist falls back to ID3v1; the title and readings stay as the ID3v2 tag left them.
    if (texts.artist.empty()) {
        texts.artist = Id3v1Artist(size);
    }
    return texts;
}

// A fresh reader serves each call, so no state carries over from one file to the next.
std::string ReadArtistFromFile(const std::string& path) {
    return ArtistReader().ReadFile(path);
}

std::string ReadArtistFromBytes(std::string_view bytes) {
    MemoryByteSource source(bytes);
    return ArtistReader().Read(source);
}

}  // namespace musictidy
