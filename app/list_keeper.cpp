#include "app/list_keeper.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "listfile/list_file_commands.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"

namespace musictidy {

ListKeeper::ListKeeper(std::string folder)
    : folder_(std::move(folder)), kept_revision_(MusicList().Revision()) {
    if (folder_.empty()) {
        return;
    }
    current_ = AppendToFolder(folder_, "list.csv");
    previous_ = AppendToFolder(folder_, "list-last-session.csv");
    // The list kept by the last session is set aside before this one keeps its own.
    std::error_code error;
    if (std::filesystem::exists(PathFromUtf8(current_), error)) {
        std::filesystem::rename(PathFromUtf8(current_), PathFromUtf8(previous_), error);
    }
}

void ListKeeper::Keep(const MusicList& list) {
    if (folder_.empty() || list.Revision() == kept_revision_) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(PathFromUtf8(folder_), error);
    if (KeepList(list, current_)) {
        kept_revision_ = list.Revision();
    }
}

std::optional<MusicList> ListKeeper::LastSessionsList(MusicList base) const {
    if (previous_.empty() || !ReadKeptList(base, previous_)) {
        return std::nullopt;
    }
    return base;
}

}  // namespace musictidy
