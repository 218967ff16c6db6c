#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "suggest/known_name_table.h"

namespace musictidy {

// The name a well-known Japanese song is known by in Latin letters, where neither
// EDICT nor MeCab reads its title so: 涙そうそう "Nada Soso", 秋桜 "Cosmos", 紅蓮華
// "Gurenge". The title is matched whole, as artists are (known_artist_names.h).
std::optional<std::string_view> KnownTitleRomaji(std::string_view title);

// Every title the program knows, as written in its table.
std::span<const KnownName> KnownTitles();

}  // namespace musictidy
