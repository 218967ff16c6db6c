#include "scan/shell_property.h"

#include "scan/artist_reader.h"

namespace musictidy {

std::string GetShellProperty(const std::string& file_path, const std::string& property_name) {
    if (property_name == "System.Music.Artist") {
        return ReadArtistFromFile(file_path);
    }
    return {};
}

}  // namespace musictidy
