#pragma once

#include <string>
#include <string_view>

#include "app/cell_block.h"

namespace musictidy {

// Cells as spreadsheets put them on the clipboard: a tab between cells, a line
// break after every row, and a cell that holds a tab, a line break or a double
// quote in double quotes, its own double quotes doubled.
std::string TabSeparatedText(const CellBlock& cells);

// Reads such text back, as Excel and LibreOffice write it: rows end in CR LF,
// LF or CR; a line break at the very end ends the last row and starts no new
// one; a quoted cell may hold tabs and line breaks. A cell that starts with a
// double quote but does not close it right before a tab or line break is taken
// as it stands, quotes included. Short rows are filled up with empty cells.
CellBlock ParseTabSeparatedText(std::string_view text);

}  // namespace musictidy
