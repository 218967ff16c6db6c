#pragma once

#include <cstdio>
#include <cstdlib>

namespace musictidy::fuzz {

// Stops the run with a message when a property does not hold; libFuzzer keeps
// the input that did it as a crash file.
inline void Check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace musictidy::fuzz
