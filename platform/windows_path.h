#pragma once

#ifdef _WIN32

#include <cstdint>
#include <string>
#include <string_view>

// Windows path helpers for the platform's own files.
namespace musictidy {

// The path made absolute against the current folder the way Windows itself does it
// (GetFullPathNameW: "." and ".." resolved, '/' read as '\', UNC paths kept whole),
// which std::filesystem::absolute does not do for "\\server\share" here. The text
// unchanged when it cannot be made absolute.
std::string AbsoluteWindowsPath(const std::string& path);

// True when a ':' stands anywhere but right after a drive letter at the start.
bool HoldsMisplacedColon(std::string_view path) noexcept;

// The attributes of what is at the path, following symbolic links and junctions
// (INVALID_FILE_ATTRIBUTES, with GetLastError set, when nothing is there).
std::uint32_t AttributesFollowingLinks(const std::string& path);

}  // namespace musictidy

#endif
