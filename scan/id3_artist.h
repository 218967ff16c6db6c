#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scan/legacy_text_decoder.h"

// The artist as the ID3 tags of an MP3 file give it, as UTF-8 text. Several
// values of one artist frame are joined with "; ", with no separator before the
// first non-empty text ("" and "B" give "B"; "A", "" and "B" give "A; ; B").
// Text that declares ISO-8859-1 (and ID3v1's fields) goes through the legacy
// text decoder, so that Shift_JIS tags read as Japanese.
namespace musictidy {

inline constexpr std::size_t kId3v2HeaderSize = 10;
inline constexpr std::size_t kId3v1TagSize = 128;

// The whole length of the ID3v2 tag (header, body, footer) whose 10-byte header
// is `header`; 0 when `header` is no ID3v2 (2.2, 2.3 or 2.4) header.
std::uint64_t Id3v2TagLength(std::string_view header);

// One artist frame of an ID3v2 tag of the given major version, as its tag holds
// it: its two flag bytes (0 for version 2) and its body as stored. A 2.4 tag
// whose header flags unsynchronisation has every frame unsynchronised.
struct Id3v2StoredFrame {
    int major_version = 0;
    bool tag_unsynchronised = false;
    std::uint16_t flags = 0;
    std::string_view body;
};

// Every value of the artist frame. TagLib undoes the frame's own encoding
// (unsynchronisation, data-length indicator, compression of a small frame).
std::string ArtistFromId3v2Frame(const Id3v2StoredFrame& frame, LegacyTextDecoder& decoder);

// The artist field of a 128-byte ID3v1 tag ("TAG" ...); empty when `tag` is no
// ID3v1 tag.
std::string ArtistFromId3v1Tag(std::string_view tag, LegacyTextDecoder& decoder);

}  // namespace musictidy
