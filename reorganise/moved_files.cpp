/*
 * Keeps identity digests in an open-addressed table of power-of-two size, probing linearly from
 * SlotOf and wrapping by mask, with 0 marking an empty slot. Add grows the table before it would
 * be more than half full, so every probe reaches an empty slot.
 */
#include "reorganise/moved_files.h"

namespace musictidy {

void MovedFiles::Add(const FileIdentity& file) {
    // When empty, 2 > 0 gives 64 slots; at 32 digests, 66 > 64 doubles the table to 128.
    if ((count_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::uint64_t digest = Digest(file);
    std::size_t slot = SlotOf(digest);
    for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot] == digest) {
            return;
        }
    }
    slots_[slot] = digest;
    ++count_;
}

bool MovedFiles::MayHold(const FileIdentity& file) const {
    if (count_ == 0) {
        return false;
    }
    const std::uint64_t digest = Digest(file);
    for (std::size_t slot = SlotOf(digest); slots_[slot] != 0;
         slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot] == digest) {
            return true;
        }
    }
    return false;
}

void MovedFiles::Grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? 64 : slots_.size() * 2, 0);
    old.swap(slots_);
    count_ = 0;
    for (const std::uint64_t digest : old) {
        if (digest != 0) {
            std::size_t slot = SlotOf(digest);
            while (slots_[slot] != 0) {
                slot = (slot + 1) & (slots_.size() - 1);
            }
            slots_[slot] = digest;
            ++count_;
        }
    }
}

}  // namespace musictidy
