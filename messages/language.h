#pragma once

namespace musictidy {

// The language the user is spoken to in: the window always Japanese, the command
// line by its locale.
enum class Language { kJapanese, kEnglish };

}  // namespace musictidy
