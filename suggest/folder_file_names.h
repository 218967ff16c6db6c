#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "model/music_list.h"

namespace musictidy {

// The English file names the rows of each folder have or are given, so that no two
// files of one folder are given one name (さくら and 桜 both "Sakura"): a name a
// file of the same folder and extension has already, in any case, is numbered
// ("Sakura (2)", "Sakura (3)" ...).
class FolderFileNames {
public:
    // The English file names the list's rows hold.
    explicit FolderFileNames(const MusicList& list);

    // `suggested` for the row, or the first numbered form of it that is free in the
    // row's folder; the row holds that name from now on.
    std::string Distinct(const MusicList& list, int row, const std::string& suggested);

private:
    std::unordered_set<std::string> taken_;  // by Key
    // By the Key of a suggested name: the number to try next for it, so that many
    // rows given one name are numbered in one step each.
    std::unordered_map<std::string, int> next_number_;
};

}  // namespace musictidy
