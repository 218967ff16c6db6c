#pragma once

#include <string_view>

#include "listfile/list_file_lines.h"

namespace musictidy {

// Reads a list file's bytes. Ill-formed UTF-8 anywhere (a UTF-16 file, a legacy
// code page) throws CommandError before anything is read; a leading byte-order
// mark is skipped. Lines end at CR LF, a lone CR or a lone LF (LF CR is two
// line ends); a break at the very end adds no empty line. Fields: comma
// separated; a field that starts with `"` runs to the next `"` not doubled
// (`""` inside stands for `"`; unclosed, it runs to the line's end); text
// after its closing quote up to the next comma is a field of its own; a comma
// at the line's end adds an empty field; an empty line has no fields; a NUL
// ends the line's fields. Nothing is trimmed and every character is kept.
ListFileLines ParseListFile(std::string_view bytes);

}  // namespace musictidy
