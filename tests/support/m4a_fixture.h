#pragma once

// Tiny M4A (MP4 audio) files built in memory, as iTunes and other players write
// them: ftyp, moov (mvhd, trak, udta/meta/ilst with the items), mdat with the
// audio, in either order. Text arguments are UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/mp3_fixture.h"

namespace musictidy::testing {

struct M4aLayout {
    std::vector<std::string> artists{};  // the values of one "©ART" item
    std::string album_artist{};          // an "aART" item, when not empty
    std::size_t cover_bytes = 0;         // a "covr" item (a JPEG of that size) before "©ART"
    bool moov_after_audio = false;       // written without "fast start"
    bool large_sizes = false;            // 64-bit sizes on moov, mdat and the cover
    bool quicktime_meta = false;         // "meta" without version and flags
    bool utf16 = false;                  // the artist as UTF-16 (data type 2) instead of UTF-8
    std::string raw_artist{};            // bytes given as type-1 text as they are (legacy text)
    std::size_t audio_bytes = 8192;
    std::string title = "Title";      // the "©nam" item
    std::string artist_sort{};        // a "soar" item (the artist's reading), when not empty
    std::string title_sort{};         // a "sonm" item (the title's reading), when not empty
    std::string album_artist_sort{};  // a "soaa" item (the album artist's reading)
};

namespace m4a_fixture_detail {

inline std::string Box(std::string_view type, const std::string& payload, bool large = false) {
    if (large) {
        const std::uint64_t size = 16 + payload.size();
        return mp3_fixture_detail::BigEndian(1, 4) + std::string(type) +
               mp3_fixture_detail::BigEndian(static_cast<std::uint32_t>(size >> 32), 4) +
               mp3_fixture_detail::BigEndian(static_cast<std::uint32_t>(size), 4) + payload;
    }
    return mp3_fixture_detail::BigEndian(static_cast<std::uint32_t>(8 + payload.size()), 4) +
           std::string(type) + payload;
}

inline std::string Data(std::uint32_t type, const std::string& value) {
    return Box("data", mp3_fixture_detail::BigEndian(type, 4) + std::string(4, '\0') + value);
}

inline std::string Utf16Be(std::string_view utf8) {
    std::string out;
    for (const char32_t point : mp3_fixture_detail::CodePoints(utf8)) {
        mp3_fixture_detail::AppendUtf16(out, point, true);
    }
    return out;
}

}  // namespace m4a_fixture_detail

inline std::string M4aFile(const M4aLayout& layout) {
    using m4a_fixture_detail::Box;
    using m4a_fixture_detail::Data;
    std::string items = Box("\xA9nam", Data(1, layout.title));
    if (layout.cover_bytes > 0) {
        std::string jpeg = "\xFF\xD8\xFF\xE0";
        jpeg.resize(layout.cover_bytes, '\x5A');
        items += Box("covr", Data(13, jpeg), layout.large_sizes);
    }
    if (!layout.artists.empty() || !layout.raw_artist.empty()) {
        std::string values;
        for (const std::string& artist : layout.artists) {
            values += layout.utf16 ? Data(2, m4a_fixture_detail::Utf16Be(artist)) : Data(1, artist);
        }
        if (!layout.raw_artist.empty()) {
            values += Data(1, layout.raw_artist);
        }
        items +=
            Box("\xA9"
                "ART",
                values);
    }
    if (!layout.album_artist.empty()) {
        items += Box("aART", Data(1, layout.album_artist));
    }
    if (!layout.artist_sort.empty()) {
        items += Box("soar", Data(1, layout.artist_sort));
    }
    if (!layout.album_artist_sort.empty()) {
        items += Box("soaa", Data(1, layout.album_artist_sort));
    }
    if (!layout.title_sort.empty()) {
        items += Box("sonm", Data(1, layout.title_sort));
    }
    const std::string handler =
        Box("hdlr", std::string(8, '\0') + "mdirappl" + std::string(9, '\0'));
    const std::string meta = Box(
        "meta", (layout.quicktime_meta ? "" : std::string(4, '\0')) + handler + Box("ilst", items));
    const std::string moov =
        Box("moov",
            Box("mvhd", std::string(100, '\0')) + Box("trak", Box("tkhd", std::string(84, '\0'))) +
                Box("udta", meta),
            layout.large_sizes);
    std::string block;
    for (int i = 0; i < 256; ++i) {
        block += static_cast<char>((i * 37) & 0xFF);
    }
    std::string audio;
    audio.reserve(layout.audio_bytes + block.size());
    while (audio.size() < layout.audio_bytes) {
        audio += block;
    }
    audio.resize(layout.audio_bytes);
    const std::string mdat = Box("mdat", audio, layout.large_sizes);
    const std::string ftyp = Box("ftyp", "M4A " + std::string(4, '\0') + "M4A mp42isom");
    return ftyp + (layout.moov_after_audio ? mdat + moov : moov + mdat);
}

// A file with no metadata at all: ftyp, moov without udta, mdat.
inline std::string M4aFileWithoutTags() {
    using m4a_fixture_detail::Box;
    return Box("ftyp", "M4A " + std::string(4, '\0') + "M4A ") +
           Box("moov", Box("mvhd", std::string(100, '\0'))) + Box("mdat", std::string(4096, 'a'));
}

}  // namespace musictidy::testing
