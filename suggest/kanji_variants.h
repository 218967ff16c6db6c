#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The text with its old and variant kanji in the standard forms Japanese
// dictionaries hold (髙 高, 﨑 崎, 邊 辺, 齋 斎, 澤 沢), from the table
// scripts/make-kanji-variants.py makes of Unihan and KANJIDIC. Other text as it is.
std::string StandardKanji(std::string_view text);

}  // namespace musictidy
