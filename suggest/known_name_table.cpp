#include "suggest/known_name_table.h"

#include "text/name_key.h"

namespace musictidy {

KnownNameTable::KnownNameTable(std::span<const KnownName> names) : names_(names) {
    for (const KnownName& name : names_) {
        by_key_.emplace(NameKey(name.japanese), name.romaji);
    }
}

std::optional<std::string_view> KnownNameTable::Find(std::string_view name) const {
    const auto found = by_key_.find(NameKey(name));
    if (found == by_key_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace musictidy
