#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "model/music_list.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

// The second line's fields (the first data row) of a list file.
std::vector<std::string> FirstRow(const std::string& bytes) {
    ListFileReader reader(bytes);
    std::vector<std::string> fields;
    reader.ReadLine(fields);
    reader.ReadLine(fields);
    return fields;
}

// Whatever bytes reach a cell, the list file is UTF-8, so Load never refuses it,
// and a stray byte comes back as the escape the core keeps a file name's bytes in.
TEST(ListFileWriterUtf8, NeverWritesAnythingButUtf8) {
    const std::vector<std::string> cells = {
        "/music/\x93\xFA\x96\x7B",   // a Shift_JIS folder name
        "caf\xE9.mp3",               // a Latin-1 file name
        "\xE6\x97\xA5\xE6\x9C\xAC",  // UTF-8 stays as it is
        "\xEE\xBE\x80",              // so does a real U+EF80 in a cell that is UTF-8
        "a \"quoted\" \xFF",
        "\xC0\xAF",
    };
    MusicList list;
    list.SetRowCount(2);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        list.SetCell(static_cast<int>(column), 1, cells[column]);
    }
    const std::string bytes = WriteListFile(list);
    ASSERT_TRUE(IsValidUtf8(bytes));
    const std::vector<std::string> read = FirstRow(bytes);
    ASSERT_EQ(read.size(), cells.size());
    for (std::size_t column = 0; column < cells.size(); ++column) {
        SCOPED_TRACE(column);
        const std::string expected =
            IsValidUtf8(cells[column]) ? cells[column] : TextFromNameBytes(cells[column]);
        EXPECT_EQ(read[column], expected);
    }
    EXPECT_EQ(NameBytesFromText(read[1]), "caf\xE9.mp3");
}

}  // namespace
}  // namespace musictidy
