#include "reorganise/names_used.h"

#include "model/remembered_names.h"

namespace musictidy {

void NamesUsed::Remember(CommandUi& ui, const std::string& names_file) const {
    if (pairs_.empty()) {
        return;
    }
    if (names_file.empty()) {
        ui.Tell({.kind = Notice::Kind::kNamesNotRecorded});
        return;
    }
    const std::string failure = RememberNames(names_file, pairs_);
    if (!failure.empty()) {
        ui.Tell({.kind = Notice::Kind::kNamesNotRecorded, .text = failure});
    }
}

}  // namespace musictidy
