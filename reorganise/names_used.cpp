#include "reorganise/names_used.h"

#include <exception>

#include "model/remembered_names.h"

namespace musictidy {

std::optional<Notice> NamesUsed::Remember(const std::string& names_file) const {
    if (pairs_.empty()) {
        return std::nullopt;
    }
    if (names_file.empty()) {
        return Notice{.kind = Notice::Kind::kNamesNotRecorded};
    }
    try {
        const std::string failure = RememberNames(names_file, pairs_);
        if (failure.empty()) {
            return std::nullopt;
        }
        return Notice{.kind = Notice::Kind::kNamesNotRecorded, .text = failure};
    } catch (const std::exception& error) {
        return Notice{.kind = Notice::Kind::kNamesNotRecorded, .text = error.what()};
    }
}

}  // namespace musictidy
