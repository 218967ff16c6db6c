#pragma once

#include <string>

namespace musictidy {

// The system's text for an error code (errno on POSIX, GetLastError on Windows),
// with trailing spaces, control characters and full stops removed.
std::string SystemErrorText(int code);

// Removes trailing spaces, control characters and full stops.
std::string CleanSystemText(std::string text);

}  // namespace musictidy
