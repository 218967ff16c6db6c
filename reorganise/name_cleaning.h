#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The English file name typed for a row, made fit to be a file name: trimmed, cut
// at its last dot, each character no file system takes replaced by "-", trailing
// spaces and dots removed. Empty when nothing usable is left: nothing, or only dots.
std::string CleanEnglishFileName(std::string_view typed);

// The English artist typed for a row, made fit to be one folder name: trimmed,
// "Unknown Artist" when empty, each of \ / : * ? " < > | replaced by "_", and a name
// made only of dots turned into as many "_", so the folder never means "here" or "up".
std::string CleanArtistFolderName(std::string_view typed);

}  // namespace musictidy
