#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace musictidy {

// Every file in `folder` and in all folders beneath it whose name `wanted` accepts,
// as full paths: `folder`, a separator unless it already ends with one, then the
// path below it with each name as stored on disk, in the core's text (a name's
// bytes that are not UTF-8 come as escapes, see name_bytes.h).
//
// Each folder's entries come in name order (ListedBefore: as Windows lists them,
// on every file system);
// a sub-folder's whole subtree stands where its entry comes among its parent's
// entries (depth-first, pre-order). Only regular files count, symbolic links to
// them included; folders never do, whatever their name. Symbolic links to folders
// are followed, but never into a folder already on the current path, so a link
// loop ends. A folder that cannot be listed is passed over in silence.
//
// `between_entries` is called before each entry is looked at, so a caller can keep
// its window responsive during a long walk.
//
// Throws CommandError "指定されたパスが見つかりません" + CR LF + "[" + absolute path + "]"
// when `folder` is not an existing folder.
std::vector<std::string> ListFilesBelow(const std::string& folder,
                                        const std::function<bool(std::string_view name)>& wanted,
                                        const std::function<void()>& between_entries);

}  // namespace musictidy
