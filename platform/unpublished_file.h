#pragma once

#include <functional>
#include <string>

#include "platform/file_move.h"
#include "platform/unique_fd.h"

namespace musictidy {

// A new file in a folder that no one can open by its final name while it is being
// written: an unnamed O_TMPFILE file, or, where the file system has none, a file
// under a hidden temporary name. Publish gives it its name without ever replacing
// what is there; until then, destruction leaves nothing behind.
class UnpublishedFile {
public:
    // `before_hidden_name`, when given, is told the hidden name before it is made.
    UnpublishedFile(const std::string& folder, bool without_tmpfile,
                    const std::function<void(const std::string&)>* before_hidden_name = nullptr);
    UnpublishedFile(const UnpublishedFile&) = delete;
    UnpublishedFile& operator=(const UnpublishedFile&) = delete;
    ~UnpublishedFile();

    // 0 when the file was made, else the errno of the failure.
    int Error() const noexcept { return error_; }
    int Fd() const noexcept { return fd_.Get(); }

    // Gives the file the name `target`; EEXIST when anything is there. Returns 0 or
    // an errno.
    int Publish(const std::string& target, const FileMoveSeams* seams);

private:
    int PublishUnnamed(const std::string& target) const;

    UniqueFd fd_;
    std::string hidden_path_;  // empty for an unnamed file, and once published by rename
    int error_ = 0;
};

}  // namespace musictidy
