#include "listfile/list_file_writer.h"

#include <string_view>

#include "listfile/list_file_format.h"

namespace musictidy {

namespace {

// Bytes one cell takes between its quotes.
std::size_t EncodedSize(std::string_view cell) noexcept {
    std::size_t size = cell.size();
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '"') {
            ++size;  // doubled
        } else if (c == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') {
            --size;  // CR LF becomes one space
        }
    }
    return size;
}

// Appends the cell in quotes; plain runs go in whole, not byte by byte.
void AppendQuoted(std::string& out, std::string_view cell) {
    out.push_back('"');
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c != '"' && c != '\r' && c != '\n') {
            continue;
        }
        out.append(cell.substr(run_start, i - run_start));
        if (c == '"') {
            out.append("\"\"");
        } else {
            out.push_back(' ');
            if (c == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') {
                ++i;
            }
        }
        run_start = i + 1;
    }
    out.append(cell.substr(run_start));
    out.push_back('"');
}

}  // namespace

std::string WriteListFile(const MusicList& list) {
    const int rows = list.RowCount();
    std::size_t size = kListFileBom.size() + kListFileHeader.size() + kListFileLineEnd.size();
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < kListFileColumnCount; ++column) {
            size += EncodedSize(list.Cell(column, row)) + 3;  // two quotes, a comma or line end
        }
        size += kListFileLineEnd.size() - 1;  // the line end replaces the last comma
    }

    std::string out;
    out.reserve(size);
    out.append(kListFileBom);
    out.append(kListFileHeader);
    out.append(kListFileLineEnd);
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < kListFileColumnCount; ++column) {
            if (column > 0) {
                out.push_back(',');
            }
            AppendQuoted(out, list.Cell(column, row));
        }
        out.append(kListFileLineEnd);
    }
    return out;
}

}  // namespace musictidy
