#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// Whether two paths may name one entry on a file system that ignores case (FAT,
// exFAT, NTFS, a Mac's): equal once upper-case letters are folded to lower case,
// for ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic and the full-width Latin
// letters. Errs towards "may": a caller about to remove one of two names keeps both.
bool MayNameOneEntry(std::string_view a, std::string_view b);

// The path with those letters folded (UTF-8 in, UTF-8 out; other bytes as they are).
std::string FoldedForNames(std::string_view path);

}  // namespace musictidy
