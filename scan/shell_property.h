#pragma once

#include <string>

#include "scan/artist_reader.h"

namespace musictidy {

// One property of one file as text. "System.Music.Artist" is the artist read
// from the file's tags (see ArtistReader); any other name gives "".
std::string GetShellProperty(const std::string& file_path, const std::string& property_name);

// The same, reading with the caller's artist reader, so that a scan of many
// files reuses one reader's buffers.
std::string GetShellProperty(ArtistReader& reader, const std::string& file_path,
                             const std::string& property_name);

// The same; from the same read of the tags, `readings` gets the readings they hold
// of the artist and the title (none for another property).
std::string GetShellProperty(ArtistReader& reader, const std::string& file_path,
                             const std::string& property_name, TagReadings& readings);

}  // namespace musictidy
