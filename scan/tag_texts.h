#pragma once

#include <string>

#include "model/tag_readings.h"

namespace musictidy {

// The texts of a file's tags a scan lists: its artist, as the shell's artist
// property gives it, and the readings of its names.
struct TagTexts {
    std::string artist;
    TagReadings readings;
};

}  // namespace musictidy
