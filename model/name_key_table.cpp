/*
 * Numbers name keys by open addressing. Each key's text is appended to one string, with its end
 * recorded. slots_ holds a key's number plus one at the slot its hash picks, and a collision
 * probes the next slot. Add appends first, cuts the text off again when an equal key is found, and
 * doubles the slots once keys fill more than half of them.
 */
#include "model/name_key_table.h"

#include <functional>

#include "text/name_key.h"

namespace musictidy {

namespace {

// Slots for at least twice the keys, a power of two.
std::size_t SlotsFor(std::size_t keys) {
    // SlotOf masks the hash, so the count must be a power of two: 100 expected keys give 256.
    std::size_t slots = 16;
    while (slots < keys * 2) {
        slots *= 2;
    }
    return slots;
}

}  // namespace

NameKeyTable::NameKeyTable(std::size_t expected_keys) : slots_(SlotsFor(expected_keys), 0) {
    text_.reserve(expected_keys * 16);
    ends_.reserve(expected_keys);
    hashes_.reserve(expected_keys);
}

std::pair<std::uint32_t, bool> NameKeyTable::Add(std::string_view name) {
    const std::size_t start = text_.size();
    AppendNameKey(text_, name);
    const std::string_view key(text_.data() + start, text_.size() - start);
    const std::size_t hash = std::hash<std::string_view>{}(key);
    std::size_t slot = SlotOf(hash);
    for (; slots_[slot] != 0; slot = SlotOf(slot + 1)) {
        const std::uint32_t number = slots_[slot] - 1;
        if (hashes_[number] == hash && Key(number) == key) {
            // The key was already there, so the copy just appended is cut off; text_ holds each
            // key once.
            text_.resize(start);
            return {number, false};
        }
    }
    const auto number = static_cast<std::uint32_t>(ends_.size());
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    hashes_.push_back(hash);
    slots_[slot] = number + 1;
    if (ends_.size() * 2 > slots_.size()) {
        Grow();
    }
    return {number, true};
}

std::string_view NameKeyTable::Key(std::uint32_t number) const {
    const std::uint32_t start = number == 0 ? 0 : ends_[number - 1];
    return std::string_view(text_).substr(start, ends_[number] - start);
}

void NameKeyTable::Grow() {
    // Slots depend on the table's size, so every key is placed again from its kept hash rather
    // than hashed again from its text.
    slots_.assign(slots_.size() * 2, 0);
    for (std::uint32_t number = 0; number < ends_.size(); ++number) {
        std::size_t slot = SlotOf(hashes_[number]);
        while (slots_[slot] != 0) {
            slot = SlotOf(slot + 1);
        }
        slots_[slot] = number + 1;
    }
}

}  // namespace musictidy
