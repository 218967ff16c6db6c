#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// How romanised Japanese sits beside the other text of a name: the spaces between
// them, and a particle that stands alone between them.

// Whether a word after romanised Japanese needs a space between them: letters and
// digits do ("01 Arigato"), and an opening bracket.
bool NeedsSpaceBefore(char32_t next);

// Whether romanised Japanese after `previous` needs a space between them: letters and
// digits do, a closing bracket, an exclamation or a question mark ("Oyoge! Taiyakikun").
bool NeedsSpaceAfter(char32_t previous);

// The romaji of a particle that stands alone between other words (の "no", は "wa");
// nothing for anything else.
std::optional<std::string_view> LoneParticle(std::u32string_view run);

// The text with no spaces at its ends and one where there were several.
std::string Tidy(std::string_view text);

// Whether the text has an ASCII letter or digit.
bool HasAlphanumeric(std::string_view text);

}  // namespace musictidy
