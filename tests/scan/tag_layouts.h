#pragma once

// ID3v2 layouts that real taggers write beside the plain one: cover pictures,
// extended headers, unsynchronisation, sizes in the wrong form, broken frames.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// By its path from the project root: the benchmarks build their corpus with it too.
#include "tests/support/mp3_fixture.h"

namespace musictidy::testing {

// The bytes as an unsynchronised tag stores them: a 0x00 after every 0xFF.
inline std::string Unsynchronised(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 64);
    for (const char byte : bytes) {
        out += byte;
        if (byte == '\xFF') {
            out += '\0';
        }
    }
    return out;
}

// `size` bytes that look like compressed picture data: every value, 0xFF and
// 0x00 among them, and frame-ID-like letters now and then.
inline std::string PictureData(std::size_t size, std::uint32_t seed = 1) {
    std::string data(size, '\0');
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : data) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return data;
}

// An attached-picture frame (APIC; PIC in ID3v2.2) holding a JPEG of `size` bytes.
inline std::string PictureFrame(int version, std::size_t size, std::uint32_t seed = 1) {
    const std::string head =
        version == 2 ? std::string("\0JPG\x03\0", 6) : std::string("\0image/jpeg\0\x03\0", 14);
    return Id3v2Frame(version == 2 ? "PIC" : "APIC", head + PictureData(size, seed), version);
}

// A Latin-1 text frame of raw bytes (no conversion), e.g. Shift_JIS text.
inline std::string RawTextFrame(std::string_view id, std::string_view bytes, int version,
                                std::uint16_t flags = 0) {
    std::string body(1, '\0');  // the encoding byte: ISO-8859-1
    body.append(bytes);
    return Id3v2Frame(id, body, version, flags);
}

// An ID3v2.4 frame whose size is written as a plain 32-bit number (as iTunes did).
inline std::string PlainSizeFrame(std::string_view id, std::string_view body) {
    return Id3v2Frame(id, body, 3);
}

// The ID3v2.3 extended header: its size (6, or 10 with a CRC; not counting the
// size itself), flags and the padding size.
inline std::string Id3v23ExtendedHeader(std::uint32_t padding, bool crc = false) {
    std::string out("\0\0\0", 3);
    out += crc ? '\x0A' : '\x06';
    out += crc ? std::string("\x80\0", 2) : std::string(2, '\0');
    out += mp3_fixture_detail::BigEndian(padding, 4);
    if (crc) {
        out += "\x12\x34\x56\x78";
    }
    return out;
}

// The ID3v2.4 extended header: its syncsafe size (counting itself), one flag
// byte, and with `update` a tag-is-an-update flag.
inline std::string Id3v24ExtendedHeader(bool update = false) {
    std::string out = SynchSafe(6);
    out += '\x01';
    out += update ? '\x40' : '\0';
    return out;
}

// A 128-byte ID3v1 tag whose artist field holds `artist` as it stands (raw bytes).
inline std::string Id3v1TagWithRawArtist(std::string_view artist) {
    std::string tag = Id3v1Tag("");
    tag.replace(33, 30, std::string(30, '\0'));
    tag.replace(33, artist.substr(0, 30).size(), artist.substr(0, 30));
    return tag;
}

}  // namespace musictidy::testing
