#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "suggest/known_name_table.h"

namespace musictidy {

// The name a well-known Japanese artist is known by in Latin letters, where neither
// ENAMDICT nor EDICT gives it: 加藤ミリヤ "Kato Miliyah", ラルク・アン・シエル
// "L'Arc-en-Ciel", 米津玄師 "Yonezu Kenshi".
// Personal names family name first, as the tags have them. The artist is matched
// with spaces and middle dots left out, full-width letters and digits as ASCII and
// letters in any case: "山下 達郎" and "ザ・ブルーハーツ" are found too.
std::optional<std::string_view> KnownArtistRomaji(std::string_view artist);

// Every artist the program knows, as written in its table.
std::span<const KnownName> KnownArtists();

}  // namespace musictidy
