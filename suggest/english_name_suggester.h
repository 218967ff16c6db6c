#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Artists the program knows (known_artist_names.h) get the name they are known
    // by, each of several artists ("A; B") on its own.
    std::optional<std::string> Suggest(std::string_view text, NameKind kind);

    // The suggestion from the dictionary's readings alone, without the known names.
    std::optional<std::string> Romanise(std::string_view text, NameKind kind);

private:
    // known_names: artists the program knows get the name they are known by.
    std::optional<std::string> Romanise(std::string_view text, NameKind kind, bool known_names);
    // A run of Japanese letters romanised; starts_text: nothing but signs before it.
    std::optional<std::string> RomaniseJapanese(const std::string& japanese, NameKind kind,
                                                bool starts_text, bool known_names);
    // The likeliest reading of a text that is not a makeshift.
    std::vector<Morpheme> Analyse(std::string_view japanese);
    // An artist's name analysed, with the readings a name needs; nothing when the
    // dictionary can only guess it.
    std::optional<std::vector<Morpheme>> AnalyseName(std::string_view name);

    MecabAnalyser analyser_;
};

}  // namespace musictidy
