#include "scan/artist_reader.h"

#include <exception>
#include <span>
#include <string_view>

#include "platform/path_rules.h"
#include "scan/file_byte_source.h"
#include "scan/id3_artist.h"
#include "scan/id3v2_frame_walk.h"
#include "scan/memory_byte_source.h"
#include "scan/mp4_artist.h"

namespace musictidy {

std::string ArtistReader::ReadFile(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        return {};
    }
    FileByteSource file(path);
    if (!file.IsOpen()) {
        return {};
    }
    return Read(file);
}

std::string ArtistReader::Read(ByteSource& source) {
    try {
        return ReadOrThrow(source);
    } catch (const std::exception&) {
        return {};  // out of memory on a malformed tag: no artist, the scan goes on
    }
}

std::string ArtistReader::ReadOrThrow(ByteSource& source) {
    window_.Open(source);
    const std::uint64_t size = source.Size();
    // What the file holds decides, not its name: an MP3 named ".m4a" still gives
    // its ID3 artist.
    if (LooksLikeMp4(window_)) {
        return ArtistFromMp4(window_, size, text_);
    }
    if (const auto header = Id3v2TagHeader::Parse(window_.FileBytes(0, kId3v2HeaderSize))) {
        window_.SetTagBody(
            kId3v2HeaderSize, header->body_length,
            header->major_version < 4 && (header->flags & Id3v2TagHeader::kUnsynchronisation) != 0);
        if (const auto frame = FindArtistFrame(window_, *header)) {
            const bool unsynchronised = (header->flags & Id3v2TagHeader::kUnsynchronisation) != 0;
            std::string artist = ArtistFromId3v2Frame(
                {header->major_version, unsynchronised, frame->flags, frame->body}, text_);
            if (!artist.empty()) {
                return artist;
            }
        }
    }
    if (size >= kId3v1TagSize) {
        return ArtistFromId3v1Tag(window_.FileBytes(size - kId3v1TagSize, kId3v1TagSize), text_);
    }
    return {};
}

TagTexts ArtistReader::ReadTextsOfFile(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        return {};
    }
    FileByteSource file(path);
    if (!file.IsOpen()) {
        return {};
    }
    return ReadTexts(file);
}

TagTexts ArtistReader::ReadTexts(ByteSource& source) {
    try {
        return ReadTextsOrThrow(source);
    } catch (const std::exception&) {
        return {};  // as for the artist alone
    }
}

TagTexts ArtistReader::ReadTextsOrThrow(ByteSource& source) {
    window_.Open(source);
    const std::uint64_t size = source.Size();
    if (LooksLikeMp4(window_)) {
        return TextsFromMp4(window_, size, text_);
    }
    TagTexts texts;
    if (const auto header = Id3v2TagHeader::Parse(window_.FileBytes(0, kId3v2HeaderSize))) {
        window_.SetTagBody(
            kId3v2HeaderSize, header->body_length,
            header->major_version < 4 && (header->flags & Id3v2TagHeader::kUnsynchronisation) != 0);
        // The artist, the title, and the readings: TSOP and TSOT, or the XSOP and
        // XSOT iTunes writes into ID3v2.3. Version 2.2 has no reading frames.
        static constexpr std::string_view kFrames[] = {"TPE1", "TIT2", "TSOP",
                                                       "TSOT", "XSOP", "XSOT"};
        static constexpr std::string_view kFramesOf22[] = {"TP1", "TT2"};
        const bool unsynchronised = (header->flags & Id3v2TagHeader::kUnsynchronisation) != 0;
        for (const Id3v2FoundFrame& frame :
             FindFrames(window_, *header,
                        header->major_version == 2 ? std::span<const std::string_view>(kFramesOf22)
                                                   : std::span<const std::string_view>(kFrames))) {
            std::string text = ArtistFromId3v2Frame(
                {header->major_version, unsynchronised, frame.flags, frame.body}, text_);
            const std::string_view id = frame.id;
            std::string& field = id == "TPE1" || id == "TP1"    ? texts.artist
                                 : id == "TIT2" || id == "TT2"  ? texts.readings.title
                                 : id == "TSOP" || id == "XSOP" ? texts.readings.artist_reading
                                                                : texts.readings.title_reading;
            if (field.empty()) {
                field = std::move(text);
            }
        }
    }
    if (texts.artist.empty() && size >= kId3v1TagSize) {
        texts.artist =
            ArtistFromId3v1Tag(window_.FileBytes(size - kId3v1TagSize, kId3v1TagSize), text_);
    }
    return texts;
}

std::string ReadArtistFromFile(const std::string& path) {
    return ArtistReader().ReadFile(path);
}

std::string ReadArtistFromBytes(std::string_view bytes) {
    MemoryByteSource source(bytes);
    return ArtistReader().Read(source);
}

}  // namespace musictidy
