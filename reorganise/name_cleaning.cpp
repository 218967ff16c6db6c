#include "reorganise/name_cleaning.h"

#include <algorithm>

#include "platform/path_rules.h"

namespace musictidy {

namespace {

bool IsInvalidFileNameCharacter(char c) {
    constexpr std::string_view kInvalidPrintable = "\"*/:<>?\\|";
    return static_cast<unsigned char>(c) < 0x20 ||
           kInvalidPrintable.find(c) != std::string_view::npos;
}

bool IsReplacedInArtist(char c) {
    constexpr std::string_view kReplaced = "\\/:*?\"<>|";
    return kReplaced.find(c) != std::string_view::npos;
}

// A typed ".mp3" or ".m4a" at the very end (ASCII letters in any case) is the
// file's own extension typed along with the name; the file keeps its own. Any
// other dot belongs to the name: "Mr. Blue Sky", "Vol. 2", "1.5E+019".
std::string_view WithoutTypedExtension(std::string_view name) {
    for (const std::string_view extension : {std::string_view(".mp3"), std::string_view(".m4a")}) {
        if (name.size() >= extension.size() &&
            EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension)) {
            return name.substr(0, name.size() - extension.size());
        }
    }
    return name;
}

}  // namespace

std::string CleanEnglishFileName(std::string_view typed) {
    std::string name(WithoutTypedExtension(Trim(typed)));
    std::replace_if(name.begin(), name.end(), IsInvalidFileNameCharacter, '-');
    // Windows drops a name's trailing dots and spaces, in any mix ("Name. ."), so
    // they go until neither ends the name; a name of only dots is left empty.
    while (!name.empty() && (name.back() == '.' || TrimRight(name).size() != name.size())) {
        name.pop_back();
    }
    return name;
}

std::string CleanArtistFolderName(std::string_view typed) {
    std::string artist(Trim(typed));
    if (artist.empty()) {
        artist = "Unknown Artist";
    }
    std::replace_if(artist.begin(), artist.end(), IsReplacedInArtist, '_');
    if (std::all_of(artist.begin(), artist.end(), [](char c) { return c == '.'; })) {
        std::replace(artist.begin(), artist.end(), '.', '_');
    }
    return artist;
}

}  // namespace musictidy
