#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The English file name typed for a row, made fit to be a file name: trimmed, a
// typed ".mp3" or ".m4a" at its end removed (any other dot is part of the name),
// each character no file system takes replaced by "-", then trailing spaces and
// dots removed until it ends in neither. Empty when nothing usable is left.
std::string CleanEnglishFileName(std::string_view typed);

// The English artist typed for a row, made fit to be one folder name: trimmed,
// "Unknown Artist" when empty, each of \ / : * ? " < > | replaced by "_", and a name
// made only of dots turned into as many "_", so the folder never means "here" or "up".
std::string CleanArtistFolderName(std::string_view typed);

}  // namespace musictidy
