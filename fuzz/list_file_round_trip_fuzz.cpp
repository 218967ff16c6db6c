// Cells saved with WriteListFile and read back give the same cells, except for
// the two things the format cannot hold:
// - each CR LF, lone CR or lone LF in a cell comes back as one space;
// - a NUL ends its line's fields: that cell comes back cut at the NUL and the
//   row's later cells come back empty.
// A cell that is not UTF-8 comes back with each stray byte as its escape (the form
// the core keeps a file name's such bytes in): the saved file is always UTF-8.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "listfile/list_file_format.h"
#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "model/music_list.h"
#include "platform/command_error.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

using musictidy::kListFileColumnCount;
using musictidy::fuzz::Check;

namespace {

std::string WithBreaksAsSpaces(std::string_view cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') {
            ++i;
        }
        out.push_back(cell[i] == '\r' || cell[i] == '\n' ? ' ' : cell[i]);
    }
    return out;
}

// The cells of one row as they come back.
std::vector<std::string> ExpectedRow(const musictidy::MusicList& list, int row) {
    std::vector<std::string> cells(kListFileColumnCount);
    for (int column = 0; column < kListFileColumnCount; ++column) {
        const std::string& saved = list.Cell(column, row);
        const std::string cell =
            musictidy::IsValidUtf8(saved) ? saved : musictidy::TextFromNameBytes(saved);
        const std::size_t nul = cell.find('\0');
        cells[static_cast<std::size_t>(column)] = WithBreaksAsSpaces(cell.substr(0, nul));
        if (nul != std::string::npos) {
            break;
        }
    }
    return cells;
}

// Fields read, padded with empty cells to a row's width.
std::vector<std::string> LoadedRow(std::vector<std::string> fields) {
    Check(fields.size() <= static_cast<std::size_t>(kListFileColumnCount),
          "no line has more fields than the list has columns");
    fields.resize(kListFileColumnCount);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::string> cells;
    while (provider.remaining_bytes() > 0) {
        cells.push_back(provider.ConsumeRandomLengthString(1 << 16));
    }
    const int data_rows = static_cast<int>((cells.size() + kListFileColumnCount - 1) /
                                           static_cast<std::size_t>(kListFileColumnCount));
    musictidy::MusicList list;
    list.SetColumnCount(kListFileColumnCount);
    list.SetRowCount(1 + data_rows);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        list.SetCell(static_cast<int>(i % kListFileColumnCount),
                     1 + static_cast<int>(i / kListFileColumnCount), cells[i]);
    }

    const std::string bytes = musictidy::WriteListFile(list);
    Check(musictidy::IsValidUtf8(bytes), "the saved file is UTF-8, whatever the cells");
    try {
        musictidy::ListFileReader reader(bytes);
        Check(reader.LineCount() == static_cast<std::size_t>(list.RowCount()),
              "one line per row, the header's included");
        std::vector<std::string> fields;
        Check(reader.ReadLine(fields), "the header line is there");
        const std::vector<std::string> header = {
            "フォルダ", "ファイル名", "ファイル名（拡張子なし）", "", "", "アーティスト"};
        Check(fields == header, "the header line reads as the captions");
        for (int row = 1; row < list.RowCount(); ++row) {
            Check(reader.ReadLine(fields), "every row has its line");
            Check(LoadedRow(fields) == ExpectedRow(list, row), "a row reads back as saved");
        }
        Check(!reader.ReadLine(fields), "no line after the last row");
    } catch (const musictidy::CommandError&) {
        Check(false, "every saved list is read back");
    }
    return 0;
}
