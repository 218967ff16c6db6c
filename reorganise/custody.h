#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/file_identity.h"

namespace musictidy {

// The files that undos of later runs put back, each at the place an earlier run had
// left it: there, that file is the earlier run's, though a copy across drives and
// back gave it an identity of its own. So rename, a sort onto a stick, the sort's
// undo, then the rename's undo, bring every file home.
class Custody {
public:
    // What the journals in `journal_folder` newer than `journal_path` put back.
    static Custody After(const std::string& journal_folder, const std::string& journal_path);

    // Whether the file `found` at `path` is the one a later run's undo put there.
    bool Vouches(const std::string& path, const FileIdentity& found) const;

private:
    std::unordered_map<std::string, FileIdentity> put_back_;  // by path
};

}  // namespace musictidy
