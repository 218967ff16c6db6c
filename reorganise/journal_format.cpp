#include "reorganise/journal_format.h"

#include <array>

#include "platform/path_rules.h"
#include "platform/state_folder.h"

namespace musictidy {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string EscapeJournalField(std::string_view field) {
    std::string out;
    AppendEscapedJournalField(out, field);
    return out;
}

void AppendEscapedJournalField(std::string& out, std::string_view field) {
    // Runs of bytes that stand as they are go in whole: a record is written for
    // every move.
    static constexpr auto kEscaped = [] {
        std::array<bool, 256> escaped{};
        for (std::size_t byte = 0; byte < 0x20; ++byte) {
            escaped[byte] = true;
        }
        escaped['%'] = true;
        return escaped;
    }();
    std::size_t start = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (kEscaped[byte]) {
            out.append(field.data() + start, i - start);
            const char escape[] = {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
            out.append(escape, sizeof escape);
            start = i + 1;
        }
    }
    out.append(field.data() + start, field.size() - start);
}

std::string UnescapeJournalField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
            HexValue(field[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2])));
            i += 2;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

std::string JournalFolder() {
    const std::string state = ProgramStateFolder();
    return state.empty() ? state : AppendToFolder(state, "journal");
}

}  // namespace musictidy
