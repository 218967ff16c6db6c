#include <gtest/gtest.h>

#include <random>

#include "app/tab_separated_text.h"

namespace musictidy {
namespace {

TEST(TabSeparatedText, EveryBlockReadsBackAsItWasWritten) {
    const std::vector<std::vector<std::vector<std::string>>> blocks = {
        {{""}},
        {{"", ""}},
        {{"a"}, {""}},
        {{""}, {""}, {"z"}},
        {{"\""}, {"\"\""}, {"\"quoted\" tail"}, {"tail \"quoted\""}},
        {{"a\tb", "x\r\ny", "\r", "\n", "end\n"}},
        {{" spaces ", "英語アーティスト名", "AC/DC"}, {"\t", "", "\"\t\""}},
    };
    for (const auto& rows : blocks) {
        const CellBlock block = CellBlock::FromRows(rows);
        const std::string text = TabSeparatedText(block);
        EXPECT_EQ(ParseTabSeparatedText(text), block) << text;
    }
}

TEST(TabSeparatedText, RandomBlocksReadBackAsTheyWereWritten) {
    std::mt19937 random(20261215);
    const char pieces[] = {'a', ' ', '\t', '\r', '\n', '"', 'x'};
    for (int round = 0; round < 500; ++round) {
        CellBlock block(1 + static_cast<int>(random() % 4), 1 + static_cast<int>(random() % 4));
        for (int row = 0; row < block.Rows(); ++row) {
            for (int column = 0; column < block.Columns(); ++column) {
                const std::size_t length = random() % 5;
                for (std::size_t i = 0; i < length; ++i) {
                    block.At(row, column) += pieces[random() % std::size(pieces)];
                }
            }
        }
        const std::string text = TabSeparatedText(block);
        ASSERT_EQ(ParseTabSeparatedText(text), block) << text;
    }
}

}  // namespace
}  // namespace musictidy
