#pragma once

#include <string>

namespace musictidy {

// What a file's tags say of how its names read: the sort fields Japanese taggers,
// Windows Media Player and iTunes fill with the reading (ID3v2 TSOP and TSOT, the
// XSOP and XSOT iTunes writes into ID3v2.3, MP4 "soar" and "sonm"), and the title
// the title's reading belongs to. Empty where the tags have none.
struct TagReadings {
    std::string artist_reading;
    std::string title;
    std::string title_reading;

    bool Empty() const noexcept { return artist_reading.empty() && title_reading.empty(); }
    friend bool operator==(const TagReadings&, const TagReadings&) = default;
};

}  // namespace musictidy
