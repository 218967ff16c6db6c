#include "app/list_keeper.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/kept_marks.h"
#include "listfile/list_file_commands.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/text_file.h"

namespace musictidy {

ListKeeper::ListKeeper(std::string folder)
    : folder_(std::move(folder)), kept_revision_(MusicList().Revision()) {
    if (folder_.empty()) {
        return;
    }
    current_ = AppendToFolder(folder_, "list.csv");
    previous_ = AppendToFolder(folder_, "list-last-session.csv");
    current_marks_ = AppendToFolder(folder_, "list-marks.tsv");
    previous_marks_ = AppendToFolder(folder_, "list-marks-last-session.tsv");
    // The list kept by the last session is set aside before this one keeps its own.
    std::error_code error;
    if (std::filesystem::exists(PathFromUtf8(current_), error)) {
        std::filesystem::rename(PathFromUtf8(current_), PathFromUtf8(previous_), error);
        std::filesystem::remove(PathFromUtf8(previous_marks_), error);
        if (std::filesystem::exists(PathFromUtf8(current_marks_), error)) {
            std::filesystem::rename(PathFromUtf8(current_marks_), PathFromUtf8(previous_marks_),
                                    error);
        }
    }
}

void ListKeeper::Keep(const MusicList& list) {
    if (folder_.empty() || list.Revision() == kept_revision_) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(PathFromUtf8(folder_), error);
    // The marks first: a mark is put back only on a cell that holds its text.
    WriteFileAtomically(current_marks_, KeptMarksText(list));
    if (KeepList(list, current_)) {
        kept_revision_ = list.Revision();
    }
}

std::optional<MusicList> ListKeeper::LastSessionsList(MusicList base) const {
    if (previous_.empty() || !ReadKeptList(base, previous_)) {
        return std::nullopt;
    }
    if (const FileReadResult marks = ReadWholeFile(previous_marks_); marks.ok()) {
        ApplyKeptMarks(base, marks.bytes);
    }
    return base;
}

}  // namespace musictidy
