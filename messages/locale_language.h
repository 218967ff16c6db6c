#pragma once

#include <string_view>

#include "messages/language.h"

namespace musictidy {

// The command line's language from the locale's variables as POSIX reads them:
// the first set of LC_ALL, LC_MESSAGES and LANG; Japanese for "ja" and "ja_JP...",
// English for anything else, "C" and none included.
Language LanguageOfLocale(std::string_view lc_all, std::string_view lc_messages,
                          std::string_view lang);

}  // namespace musictidy
