#include "app/list_follows_undo.h"

#include "model/column.h"
#include "platform/path_rules.h"
#include "reorganise/rename_command.h"

namespace musictidy {

ListFollowsUndo::ListFollowsUndo(MusicList& list, const Journal& journal)
    : list_(list), renames_(journal.command == "rename") {
    if (!renames_) {
        return;
    }
    for (int row = 1; row < list_.RowCount(); ++row) {
        rows_.emplace(
            ListedPath(list_.Cell(Column::kFolder, row), list_.Cell(Column::kFileName, row)), row);
    }
}

void ListFollowsUndo::MovedBack(const JournalMove& move) {
    if (!renames_) {
        return;
    }
    const auto found = rows_.find(move.new_path);
    if (found == rows_.end()) {
        return;
    }
    const int row = found->second;
    rows_.erase(found);
    list_.SetCell(Column::kFileName, row, std::string(NamePartOf(move.old_path)));
    rows_.emplace(move.old_path, row);
}

}  // namespace musictidy
