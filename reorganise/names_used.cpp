#include "reorganise/names_used.h"

#include "model/remembered_names.h"

namespace musictidy {

void NamesUsed::Remember(CommandUi& ui) const {
    if (pairs_.empty()) {
        return;
    }
    const std::string path = RememberedNames::DefaultPath();
    if (path.empty()) {
        ui.Tell({.kind = Notice::Kind::kNamesNotRecorded});
        return;
    }
    const std::string failure = RememberNames(path, pairs_);
    if (!failure.empty()) {
        ui.Tell({.kind = Notice::Kind::kNamesNotRecorded, .text = failure});
    }
}

}  // namespace musictidy
