#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace musictidy {

// Names' keys, each numbered once in the order first added: kept one after another
// in one text and found again through one table, where a map of strings would
// allocate for every name.
class NameKeyTable {
public:
    explicit NameKeyTable(std::size_t expected_keys);

    // The number of the key of `name` (its NameKey), and whether this added it.
    std::pair<std::uint32_t, bool> Add(std::string_view name);

    std::size_t Size() const { return ends_.size(); }

private:
    std::string_view Key(std::uint32_t number) const;
    void Grow();
    std::size_t SlotOf(std::size_t hash) const { return hash & (slots_.size() - 1); }

    std::string text_;                  // the keys, one after another
    std::vector<std::uint32_t> ends_;   // where each key ends in text_
    std::vector<std::size_t> hashes_;   // each key's hash, for growing
    std::vector<std::uint32_t> slots_;  // a key's number + 1, or 0 where free
};

}  // namespace musictidy
