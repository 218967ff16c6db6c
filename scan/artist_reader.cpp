#include "scan/artist_reader.h"

#include <exception>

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

std::string ReadArtistFromFile(const std::string& path) {
    return ArtistReader().ReadFile(path);
}

std::string ReadArtistFromBytes(std::string_view bytes) {
    MemoryByteSource source(bytes);
    return ArtistReader().Read(source);
}

}  // namespace musictidy
