#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/music_list.h"

namespace musictidy {

// The artists a list's files are tagged with in Latin letters already ("Tatsuro
// Yamashita", "THE BLUE HEARTS"): a suggestion that names one of them, in any order of
// its words, in any case and with long vowels written either way ("Yamashita Tatsuro",
// "The Blue Hearts"), takes the library's own spelling, so that the Sort makes one
// folder per artist.
class LibrarySpellings {
public:
    explicit LibrarySpellings(const MusicList& list);

    // The library's spelling of the artist `suggested` names; nothing when the
    // library has none.
    std::optional<std::string> Find(std::string_view suggested) const;

private:
    std::unordered_map<std::string, std::string> spellings_;  // by Key
};

}  // namespace musictidy
