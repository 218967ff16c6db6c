#pragma once

#include <string>

namespace musictidy {

// One property of one file as text. "System.Music.Artist" is the artist read
// from the file's tags (see ReadArtistFromFile); any other name gives "".
std::string GetShellProperty(const std::string& file_path, const std::string& property_name);

}  // namespace musictidy
