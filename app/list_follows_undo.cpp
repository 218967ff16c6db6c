#include "app/list_follows_undo.h"

#include "platform/path_rules.h"

namespace musictidy {

namespace {

// The file a row names, as a rename reads it.
std::string ListedPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == kPathSeparator) {
        return folder + name;
    }
    return folder + kPathSeparator + name;
}

}  // namespace

ListFollowsUndo::ListFollowsUndo(MusicList& list, const Journal& journal)
    : list_(list), renames_(journal.command == "rename") {
    if (!renames_) {
        return;
    }
    for (int row = 1; row < list_.RowCount(); ++row) {
        rows_.emplace(ListedPath(list_.Cell(0, row), list_.Cell(1, row)), row);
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
    list_.SetCell(1, row, std::string(NamePartOf(move.old_path)));
    rows_.emplace(move.old_path, row);
}

}  // namespace musictidy
