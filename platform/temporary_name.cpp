/*
 * Makes temporary file names from a 64-bit generator seeded once per process and mixed with the
 * steady clock at each call.
 */
#include "platform/temporary_name.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace musictidy {

std::string TemporaryFileName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".musictidy-";
    // The clock too: a forked child starts from its parent's generator.
    std::uint64_t value =
        generator() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
            0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 10; ++i) {
        // Takes ten base-36 digits, lowest first. 36^10 is about 3.7e15 names, below 2^64, so the
        // value's top part goes unused.
        name.push_back(kDigits[value % 36]);
        value /= 36;
    }
    return name + ".tmp";
}

}  // namespace musictidy
