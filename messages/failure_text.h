#pragma once

#include <string>

#include "messages/language.h"

namespace musictidy {

// A failure's message (CommandError) in `language`. The failures keep the
// texts the window shows, which are the Japanese system's own; in English the
// English system's texts take their places, the paths and the system's reasons
// kept.
std::string FailureText(const std::string& message, Language language);

}  // namespace musictidy
