#pragma once

#include <string>
#include <string_view>

// The artist of an MP3 file as UTF-8 text: every value of its ID3v2 artist frame
// (TPE1, or v2.2's TP1) joined with "; " (no separator before the first non-empty
// text), or, when that gives nothing, the artist of its ID3v1 tag. Empty when the
// file has neither, cannot be read, or is malformed.
//
// Only the bytes that hold the tags are read: the 10-byte ID3v2 header, the tag
// bytes it declares, and the last 128 bytes when an ID3v1 tag is needed. No
// audio is read. Hostile tags (deeply nested chapter frames, compressed frames
// that expand without bound) are left unparsed.
namespace musictidy {

std::string ReadArtistFromFile(const std::string& path);

// The same, for a whole file held in memory.
std::string ReadArtistFromBytes(std::string_view bytes);

}  // namespace musictidy
