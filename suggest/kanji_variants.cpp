#include "suggest/kanji_variants.h"

#include <algorithm>
#include <iterator>

#include "text/utf8.h"

namespace musictidy {

namespace {

struct Variant {
    char32_t variant;
    char32_t standard;
};

// Sorted by the variant.
constexpr Variant kVariants[] = {
#include "suggest/kanji_variants.inc"
};

}  // namespace

std::string StandardKanji(std::string_view text) {
    auto points = CodePointsFromUtf8(text);
    if (!points) {
        return std::string(text);
    }
    bool changed = false;
    for (char32_t& c : *points) {
        const auto* found = std::lower_bound(
            std::begin(kVariants), std::end(kVariants), c,
            [](const Variant& entry, char32_t point) { return entry.variant < point; });
        if (found != std::end(kVariants) && found->variant == c) {
            c = found->standard;
            changed = true;
        }
    }
    return changed ? Utf8FromCodePoints(*points) : std::string(text);
}

}  // namespace musictidy
