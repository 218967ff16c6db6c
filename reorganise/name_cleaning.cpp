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

// Cuts the typed name at its last '.', unless a backslash or ':' stands after that dot.
// The typed text is a name, not a path, so these are the same on every platform.
std::string_view WithoutTypedExtension(std::string_view name) {
    const auto last = name.find_last_of(".\\:");
    return last != std::string_view::npos && name[last] == '.' ? name.substr(0, last) : name;
}

}  // namespace

std::string CleanEnglishFileName(std::string_view typed) {
    std::string name(WithoutTypedExtension(Trim(typed)));
    std::replace_if(name.begin(), name.end(), IsInvalidFileNameCharacter, '-');
    name.resize(TrimRight(name).size());
    while (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    name.resize(TrimRight(name).size());
    // Dots and spaces can still end it (". .." leaves "."): a name of nothing but dots
    // would only make a hidden file of dots ("..mp3"), so nothing usable is left.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) {
        name.clear();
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
