#pragma once

// Tiny MP3 files built in memory: a few valid MPEG-1 Layer III frames, with or
// without ID3v2 (2.2, 2.3, 2.4) and ID3v1 tags. Text arguments are UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace musictidy::testing {

// How an ID3v2 text frame stores its strings (the frame's encoding byte).
enum class Id3Text : std::uint8_t { kLatin1 = 0, kUtf16 = 1, kUtf16Be = 2, kUtf8 = 3 };

namespace mp3_fixture_detail {

// Code points of UTF-8 text (the fixture only takes well-formed text).
inline std::vector<char32_t> CodePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1   ? lead
                         : length == 2 ? lead & 0x1Fu
                         : length == 3 ? lead & 0x0Fu
                                       : lead & 0x07u;
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

inline void AppendUtf16(std::string& out, char32_t point, bool big_endian) {
    auto unit = [&](char16_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        out += big_endian ? high : low;
        out += big_endian ? low : high;
    };
    if (point >= 0x10000) {
        point -= 0x10000;
        unit(static_cast<char16_t>(0xD800 + (point >> 10)));
        unit(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    } else {
        unit(static_cast<char16_t>(point));
    }
}

inline std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

}  // namespace mp3_fixture_detail

// UTF-8 text as Latin-1 bytes; characters above U+00FF become '?'.
inline std::string Latin1(std::string_view utf8) {
    std::string out;
    for (const char32_t point : mp3_fixture_detail::CodePoints(utf8)) {
        out += point <= 0xFF ? static_cast<char>(point) : '?';
    }
    return out;
}

// One text value in the given encoding, without terminator (UTF-16 with a
// little-endian byte-order mark).
inline std::string EncodeText(std::string_view utf8, Id3Text encoding) {
    switch (encoding) {
        case Id3Text::kLatin1:
            return Latin1(utf8);
        case Id3Text::kUtf8:
            return std::string(utf8);
        case Id3Text::kUtf16:
        case Id3Text::kUtf16Be: {
            const bool big_endian = encoding == Id3Text::kUtf16Be;
            std::string out = big_endian ? "" : "\xFF\xFE";
            for (const char32_t point : mp3_fixture_detail::CodePoints(utf8)) {
                mp3_fixture_detail::AppendUtf16(out, point, big_endian);
            }
            return out;
        }
    }
    return {};
}

// A 28-bit size as four 7-bit bytes.
inline std::string SynchSafe(std::uint32_t value) {
    std::string out;
    for (int shift = 21; shift >= 0; shift -= 7) {
        out += static_cast<char>((value >> shift) & 0x7F);
    }
    return out;
}

// An ID3v2 frame of the given version (2, 3 or 4) around a ready body. `flags`
// are the two frame-flag bytes (ignored for version 2, which has none).
inline std::string Id3v2Frame(std::string_view id, std::string_view body, int version,
                              std::uint16_t flags = 0) {
    const auto size = static_cast<std::uint32_t>(body.size());
    std::string out(id);
    if (version == 2) {
        out += mp3_fixture_detail::BigEndian(size, 3);
    } else {
        out += version == 4 ? SynchSafe(size) : mp3_fixture_detail::BigEndian(size, 4);
        out += static_cast<char>(flags >> 8);
        out += static_cast<char>(flags & 0xFF);
    }
    out.append(body);
    return out;
}

// A text frame holding every value, null-separated, in one encoding.
inline std::string Id3v2TextFrame(std::string_view id, const std::vector<std::string>& values,
                                  int version, Id3Text encoding) {
    const bool wide = encoding == Id3Text::kUtf16 || encoding == Id3Text::kUtf16Be;
    std::string body(1, static_cast<char>(encoding));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            body.append(wide ? std::string(2, '\0') : std::string(1, '\0'));
        }
        body += EncodeText(values[i], encoding);
    }
    return Id3v2Frame(id, body, version);
}

// An ID3v2 tag of the given major version around ready frames, with `padding`
// zero bytes after them.
inline std::string Id3v2Tag(int version, std::string_view frames, std::size_t padding = 0,
                            std::uint8_t flags = 0) {
    std::string out = "ID3";
    out += static_cast<char>(version);
    out += '\0';
    out += static_cast<char>(flags);
    out += SynchSafe(static_cast<std::uint32_t>(frames.size() + padding));
    out.append(frames);
    out.append(padding, '\0');
    return out;
}

// A 128-byte ID3v1 tag with the given artist (Latin-1, cut to 30 bytes).
inline std::string Id3v1Tag(std::string_view artist_utf8, std::string_view title_utf8 = "Title") {
    auto field = [](std::string_view utf8, std::size_t length) {
        std::string bytes = Latin1(utf8).substr(0, length);
        bytes.resize(length, '\0');
        return bytes;
    };
    std::string out = "TAG";
    out += field(title_utf8, 30);
    out += field(artist_utf8, 30);
    out += field("Album", 30);
    out += "2001";
    out += field("", 30);
    out += static_cast<char>(12);  // genre
    return out;
}

// `count` MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each) of silence.
inline std::string MpegFrames(int count = 3) {
    std::string frame("\xFF\xFB\x90\x00", 4);
    frame.resize(417, '\0');
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += frame;
    }
    return out;
}

inline std::string Mp3WithoutTags() {
    return MpegFrames();
}

// An MP3 file whose ID3v2 tag (version 2, 3 or 4) has a title frame and one
// artist frame with every value. Version 4 writes UTF-8, version 3 UTF-16 with a
// byte-order mark, version 2 Latin-1.
inline std::string Mp3WithId3v2Artists(const std::vector<std::string>& artists, int version) {
    const Id3Text encoding = version == 4   ? Id3Text::kUtf8
                             : version == 3 ? Id3Text::kUtf16
                                            : Id3Text::kLatin1;
    const std::string frame_id = version == 2 ? "TP1" : "TPE1";
    const std::string title_id = version == 2 ? "TT2" : "TIT2";
    const std::string frames = Id3v2TextFrame(title_id, {"Title"}, version, encoding) +
                               Id3v2TextFrame(frame_id, artists, version, encoding);
    return Id3v2Tag(version, frames, 16) + MpegFrames();
}

// An MP3 file as a Japanese tagger or iTunes writes one: title and artist, a cover
// picture of `cover_bytes` (none for 0), then the readings of the artist and the
// title in TSOP and TSOT, or (itunes_frames, for ID3v2.3) in XSOP and XSOT. Empty
// readings are left out.
inline std::string Mp3WithReadings(const std::string& artist, const std::string& artist_reading,
                                   const std::string& title, const std::string& title_reading,
                                   int version, bool itunes_frames = false,
                                   std::size_t cover_bytes = 0) {
    const Id3Text encoding = version == 4 ? Id3Text::kUtf8 : Id3Text::kUtf16;
    std::string frames = Id3v2TextFrame("TIT2", {title}, version, encoding) +
                         Id3v2TextFrame("TPE1", {artist}, version, encoding);
    if (cover_bytes > 0) {
        std::string picture("\0image/jpeg\0\x03\0", 14);
        picture.append(cover_bytes, '\x5A');
        frames += Id3v2Frame("APIC", picture, version);
    }
    if (!artist_reading.empty()) {
        frames +=
            Id3v2TextFrame(itunes_frames ? "XSOP" : "TSOP", {artist_reading}, version, encoding);
    }
    if (!title_reading.empty()) {
        frames +=
            Id3v2TextFrame(itunes_frames ? "XSOT" : "TSOT", {title_reading}, version, encoding);
    }
    return Id3v2Tag(version, frames, 64) + MpegFrames();
}

// The same with only the artist frame, in the given encoding.
inline std::string Mp3WithId3v2Artists(const std::vector<std::string>& artists, int version,
                                       Id3Text encoding) {
    const std::string frame_id = version == 2 ? "TP1" : "TPE1";
    return Id3v2Tag(version, Id3v2TextFrame(frame_id, artists, version, encoding), 16) +
           MpegFrames();
}

// An MP3 file with only an ID3v1 tag at its end.
inline std::string Mp3WithId3v1Artist(const std::string& artist) {
    return MpegFrames() + Id3v1Tag(artist);
}

}  // namespace musictidy::testing
