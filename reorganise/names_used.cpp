#include "reorganise/names_used.h"

#include "model/remembered_names.h"

namespace musictidy {

void NamesUsed::Remember(CommandUi& ui) const {
    if (pairs_.empty()) {
        return;
    }
    const std::string failure = RememberNames(RememberedNames::DefaultPath(), pairs_);
    if (!failure.empty()) {
        ui.ShowMessage("使った英語名を記録できませんでした（次の補完では使われません）。\r\n" +
                       failure);
    }
}

}  // namespace musictidy
