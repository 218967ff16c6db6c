#include "scan/shell_property.h"

namespace musictidy {

std::string GetShellProperty(const std::string& file_path, const std::string& property_name) {
    ArtistReader reader;
    return GetShellProperty(reader, file_path, property_name);
}

std::string GetShellProperty(ArtistReader& reader, const std::string& file_path,
                             const std::string& property_name) {
    if (property_name == "System.Music.Artist") {
        return reader.ReadFile(file_path);
    }
    return {};
}

std::string GetShellProperty(ArtistReader& reader, const std::string& file_path,
                             const std::string& property_name, TagReadings& readings) {
    if (property_name != "System.Music.Artist") {
        readings = {};
        return {};
    }
    TagTexts texts = reader.ReadTextsOfFile(file_path);
    readings = std::move(texts.readings);
    return std::move(texts.artist);
}

}  // namespace musictidy
