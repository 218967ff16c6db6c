#include "platform/temporary_name.h"

#include <cstdint>
#include <random>

namespace musictidy {

std::string TemporaryFileName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".musictidy-";
    std::uint64_t value = generator();
    for (int i = 0; i < 10; ++i) {
        name.push_back(kDigits[value % 36]);
        value /= 36;
    }
    return name + ".tmp";
}

}  // namespace musictidy
