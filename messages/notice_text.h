#pragma once

#include <string>

#include "messages/language.h"
#include "model/notice.h"

namespace musictidy {

// What a command's notice says to the user, in `language`: the window's
// specified messages word for word in Japanese.
std::string NoticeText(const Notice& notice, Language language);

}  // namespace musictidy
