#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace musictidy {

// A reading tag's text as hiragana parts, split where the tag spaces it (a space,
// an ideographic space, ・); nothing when it holds anything but kana: a field that
// holds kanji or Latin letters gives no reading.
std::vector<std::string> KanaParts(std::string_view reading);

// Each part of a reading romanised and capitalised, its long vowels short, as a
// person's name is written ("やました たつろう" Yamashita Tatsuro).
std::optional<std::string> CapitalisedKana(const std::vector<std::string>& parts);

}  // namespace musictidy
