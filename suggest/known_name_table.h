#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace musictidy {

// A name and the Latin spelling it is known by.
struct KnownName {
    std::string_view japanese;
    std::string_view romaji;
};

// A table of names looked up as the user may have typed them: with spaces and middle
// dots left out, full-width letters and digits as ASCII and letters in any case
// ("山下 達郎" and "ザ・ブルーハーツ" are found too).
class KnownNameTable {
public:
    explicit KnownNameTable(std::span<const KnownName> names);

    std::optional<std::string_view> Find(std::string_view name) const;
    std::span<const KnownName> Names() const { return names_; }

private:
    std::span<const KnownName> names_;
    std::unordered_map<std::string, std::string_view> by_key_;
};

}  // namespace musictidy
