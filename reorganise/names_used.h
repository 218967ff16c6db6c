#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/command_ui.h"
#include "model/notice.h"

namespace musictidy {

// The English names a run moved files with, for Japanese names, where the user gave
// them (a suggestion left as it was is not added): kept in the remembered names at
// the end of the run, so that suggestions give them again.
class NamesUsed {
public:
    // A row without a Japanese name has nothing to remember; rows of one album
    // come one after another with the same pair, which is kept once.
    void Add(const std::string& japanese, const std::string& english) {
        if (japanese.empty() || japanese == english ||
            (!pairs_.empty() && pairs_.back().first == japanese &&
             pairs_.back().second == english)) {
            return;
        }
        pairs_.emplace_back(japanese, english);
    }

    // Writes them to the remembered names; what to tell the user when that fails
    // (the run itself is done either way). Tells nothing itself: a run may remember
    // on a thread of its own.
    std::optional<Notice> Remember(const std::string& names_file) const;

    // The same on the run's own thread, telling the user when it fails.
    void Remember(CommandUi& ui, const std::string& names_file) const {
        if (const auto notice = Remember(names_file)) {
            ui.Tell(*notice);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace musictidy
