#pragma once

#include <string>
#include <string_view>

#include "model/tag_readings.h"

namespace musictidy {

// The texts of a file's tags a scan lists: its artist, as the shell's artist
// property gives it, and the readings of its names.
struct TagTexts {
    std::string artist;
    TagReadings readings;
};

// The artist's reading: its own sort field's (TSOP, soar), else the album artist's
// (TSO2, soaa) where the album artist is the same artist: some taggers fill only that.
inline std::string ArtistReading(std::string own, std::string_view artist,
                                 std::string_view album_artist, std::string album_artist_reading) {
    if (!own.empty() || artist.empty() || album_artist != artist) {
        return own;
    }
    return album_artist_reading;
}

}  // namespace musictidy
