/*
 * Builds the grid's checkable action for the order of persons' names and reads that order back
 * from it. Each toggle saves the choice in the state folder, and the next start reads the choice
 * from there.
 */
#include "app/name_order_action.h"

#include <QAction>
#include <QTableView>

namespace musictidy {

QAction* MakeNameOrderAction(QTableView& grid, const std::string& state_folder) {
    auto* action = new QAction(QStringLiteral("人名を名・姓の順に"), &grid);
    action->setObjectName(QStringLiteral("NameOrderAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setCheckable(true);
    // Checked means given name first; anything else remembered starts unchecked.
    action->setChecked(RememberedNameOrder(state_folder) == NameOrder::kGivenFirst);
    // The folder is captured by value, so the lambda does not depend on the caller's string.
    QObject::connect(action, &QAction::toggled, &grid, [state_folder](bool given_first) {
        // Kept where it can be; this session goes by the action either way.
        RememberNameOrder(state_folder,
                          given_first ? NameOrder::kGivenFirst : NameOrder::kFamilyFirst);
    });
    return action;
}

NameOrder NameOrderOf(const QAction& action) {
    return action.isChecked() ? NameOrder::kGivenFirst : NameOrder::kFamilyFirst;
}

}  // namespace musictidy
