#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The artist as the ID3 tags of an MP3 file give it, as UTF-8 text. Several
// values of one artist frame are joined with "; ", with no separator before the
// first non-empty text ("" and "B" give "B"; "A", "" and "B" give "A; ; B").
namespace musictidy {

inline constexpr std::size_t kId3v2HeaderSize = 10;
inline constexpr std::size_t kId3v1TagSize = 128;

// The whole length of the ID3v2 tag (header, body, footer) whose 10-byte header
// is `header`; 0 when `header` is no ID3v2 (2.2, 2.3 or 2.4) header.
std::uint64_t Id3v2TagLength(std::string_view header);

// The artist of an ID3v2 tag (its header and the bytes it declares; fewer when
// the file ends sooner): every value of the first artist frame (TPE1, or v2.2's
// TP1). Empty when there is none.
std::string ArtistFromId3v2Tag(std::string_view tag);

// The artist field of a 128-byte ID3v1 tag ("TAG" ...), Latin-1; empty when
// `tag` is no ID3v1 tag.
std::string ArtistFromId3v1Tag(std::string_view tag);

}  // namespace musictidy
