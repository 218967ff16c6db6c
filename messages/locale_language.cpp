#include "messages/locale_language.h"

namespace musictidy {

Language LanguageOfLocale(std::string_view lc_all, std::string_view lc_messages,
                          std::string_view lang) {
    std::string_view chosen = !lc_all.empty() ? lc_all : !lc_messages.empty() ? lc_messages : lang;
    const bool japanese =
        chosen.starts_with("ja") && (chosen.size() == 2 || chosen[2] == '_' || chosen[2] == '.' ||
                                     chosen[2] == '@' || chosen[2] == '-');
    return japanese ? Language::kJapanese : Language::kEnglish;
}

}  // namespace musictidy
