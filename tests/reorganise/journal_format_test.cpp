// The journal's fields: every byte a name may hold, at every place in a field
// (paths are looked at eight bytes at a time), comes back as it was, and no byte
// that would end a field or a line is written as it is.
#include "reorganise/journal_format.h"

#include <gtest/gtest.h>

#include <string>

namespace musictidy {
namespace {

bool WrittenAsItIs(unsigned char byte) {
    return byte >= 0x20 && byte != '%';
}

TEST(JournalField, EveryByteAtEveryPlaceComesBackAndNoneEndsTheField) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        for (std::size_t at = 0; at < 19; ++at) {
            std::string field(19, 'x');
            field[at] = static_cast<char>(byte);
            const std::string written = EscapeJournalField(field);
            ASSERT_EQ(UnescapeJournalField(written), field) << "byte " << value << " at " << at;
            ASSERT_EQ(written.size(), field.size() + (WrittenAsItIs(byte) ? 0 : 2))
                << "byte " << value << " at " << at;
            for (const char c : written) {
                ASSERT_GE(static_cast<unsigned char>(c), 0x20) << "byte " << value << " at " << at;
            }
        }
    }
}

TEST(JournalField, RunsOfEscapesAndNamesOfEveryLength) {
    const std::string pieces[] = {"",
                                  "%",
                                  "\t\n\r",
                                  "%%%%%%%%%",
                                  "アーティスト/曲.mp3",
                                  "\x7f\x80\xff",
                                  std::string(1, '\0') + "a"};
    for (const std::string& a : pieces) {
        for (const std::string& b : pieces) {
            for (std::size_t padding = 0; padding < 9; ++padding) {
                const std::string field = a + std::string(padding, 'p') + b;
                EXPECT_EQ(UnescapeJournalField(EscapeJournalField(field)), field);
            }
        }
    }
}

}  // namespace
}  // namespace musictidy
