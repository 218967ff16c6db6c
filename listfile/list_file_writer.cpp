#include "listfile/list_file_writer.h"

#include <string_view>

#include "listfile/byte_scan.h"
#include "listfile/list_file_format.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// Quotes, which are doubled, and line breaks, which become spaces.
std::size_t FindSpecial(std::string_view cell, std::size_t from) noexcept {
    return FindFirstOfBytes<'"', '\r', '\n'>(cell, from);
}

bool IsCrLf(std::string_view cell, std::size_t i) noexcept {
    return cell[i] == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n';
}

// Appends the cell in quotes; the runs between special bytes go in whole.
void AppendQuoted(std::string& out, std::string_view cell) {
    out.push_back('"');
    std::size_t run_start = 0;
    for (std::size_t i = FindSpecial(cell, 0); i != std::string_view::npos;
         i = FindSpecial(cell, run_start)) {
        out.append(cell.substr(run_start, i - run_start));
        if (cell[i] == '"') {
            out.append("\"\"");
        } else {
            out.push_back(' ');
            if (IsCrLf(cell, i)) {
                ++i;
            }
        }
        run_start = i + 1;
    }
    out.append(cell.substr(run_start));
    out.push_back('"');
}

// A cell as well-formed UTF-8: as it is, or with each byte that is not UTF-8 as
// its escape, the form the core keeps a file name's such bytes in.
std::string_view AsUtf8(std::string_view cell, std::string& escaped) {
    if (IsValidUtf8(cell)) {
        return cell;
    }
    escaped = TextFromNameBytes(cell);
    return escaped;
}

std::string Write(const MusicList& list, bool escape_cells) {
    const int rows = list.RowCount();
    // Room for every cell, its quotes and separators; only doubled quotes
    // can need more.
    std::size_t size = kListFileBom.size() + kListFileHeader.size() + kListFileLineEnd.size();
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < kListFileColumnCount; ++column) {
            size += list.Cell(column, row).size() + 3;  // two quotes, a comma or line end
        }
        size += kListFileLineEnd.size() - 1;  // the line end replaces the last comma
    }

    std::string out;
    out.reserve(size);
    out.append(kListFileBom);
    out.append(kListFileHeader);
    out.append(kListFileLineEnd);
    std::string escaped;
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < kListFileColumnCount; ++column) {
            if (column > 0) {
                out.push_back(',');
            }
            const std::string& cell = list.Cell(column, row);
            AppendQuoted(out, escape_cells ? AsUtf8(cell, escaped) : std::string_view(cell));
        }
        out.append(kListFileLineEnd);
    }
    return out;
}

}  // namespace

std::string WriteListFile(const MusicList& list) {
    // One check of the whole text; only a list that holds some cell that is not
    // UTF-8 is written again, cell by cell.
    std::string out = Write(list, false);
    if (!IsValidUtf8(out)) {
        out = Write(list, true);
    }
    return out;
}

}  // namespace musictidy
