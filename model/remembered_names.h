#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace musictidy {

// The English names the user ran a Rename or a Sort with, for Japanese file names
// and artists, kept between runs in a UTF-8 text file the user may edit: a line
// "Japanese<TAB>English" each; lines starting with # and blank lines are notes.
// A leading track number ("01 さくら" / "01 Sakura") is kept apart, so the name is
// found under any number.
class RememberedNames {
public:
    // The names in the file; none when it is missing or cannot be read.
    static RememberedNames Load(const std::string& path);

    // The English name for a Japanese one, its track number put back in front.
    std::optional<std::string> Find(std::string_view japanese) const;

    bool Empty() const { return english_.empty(); }

private:
    std::unordered_map<std::string, std::string> english_;  // by NameKey
};

// Adds the pairs (Japanese, English) to the file, or changes the English of a name
// already there; the user's other lines stay as they were. Pairs whose Japanese is
// plain ASCII, or whose English is blank or the same, are left out. The file is
// replaced whole, never half-written, under a lock ("names.tsv.lock" beside it), so
// two runs ending together keep both runs' names. An empty text when done, else why not.
std::string RememberNames(const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace musictidy
