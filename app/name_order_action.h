#pragma once

#include <string>

#include "model/name_order.h"

class QAction;
class QTableView;

namespace musictidy {

// The grid's checkable action "人名を名・姓の順に" (Ctrl+Shift+N), owned by the grid, for
// its context menu: checked, suggestions write persons' names given name first. It
// starts as the user chose last and keeps each choice in `state_folder`.
QAction* MakeNameOrderAction(QTableView& grid, const std::string& state_folder);

// The order the action says.
NameOrder NameOrderOf(const QAction& action);

}  // namespace musictidy
