#pragma once

#include <string_view>
#include <vector>

namespace musictidy {

// The fields of a line of tab-separated text, empty ones included: "a\t\tb" is "a",
// "" and "b". The views are into `line`.
inline std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

}  // namespace musictidy
