#pragma once

namespace musictidy {

// What a text names, which decides the capitals: in an artist's name every word
// starts with one ("Utada Hikaru"); in a title every word but the particles and
// the copula ("Sekai ni Hitotsu dake no Hana", "Zankoku na Tenshi no Teze").
enum class NameKind { kTitle, kArtist };

}  // namespace musictidy
