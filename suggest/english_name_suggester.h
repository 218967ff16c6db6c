#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "suggest/mecab_analyser.h"
#include "suggest/name_kind.h"

namespace musictidy {

// Suggests an English name for a file name or an artist: ASCII as it is; full-width
// forms and Japanese punctuation as their ASCII counterparts; Japanese words in
// modified Hepburn without macrons, separated by spaces. Holds one analyser for all
// the texts it is given.
class EnglishNameSuggester {
public:
    // Throws CommandError when the analyser cannot be loaded.
    EnglishNameSuggester() = default;

    // The suggestion, trimmed; nothing when the text cannot be written in ASCII
    // entirely (an unknown word, a character without ASCII form) or is blank.
    std::optional<std::string> Suggest(std::string_view text, NameKind kind);

private:
    MecabAnalyser analyser_;
};

}  // namespace musictidy
