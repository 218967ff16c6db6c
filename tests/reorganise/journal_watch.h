#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "support/test_places.h"

namespace musictidy::testing {

// The journals written since the watch began, oldest first.
class JournalWatch {
public:
    JournalWatch() : before_(JournalFiles(testing::TestPlaces().journal_folder)) {}

    std::vector<std::string> New() const {
        std::vector<std::string> added;
        for (const std::string& path : JournalFiles(testing::TestPlaces().journal_folder)) {
            if (std::find(before_.begin(), before_.end(), path) == before_.end()) {
                added.push_back(path);
            }
        }
        return added;
    }

private:
    std::vector<std::string> before_;
};

}  // namespace musictidy::testing
