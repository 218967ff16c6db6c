#pragma once

#include "model/column.h"

#include <string_view>

namespace musictidy {

// Fixed parts of the list file, shared by its writer and reader.
inline constexpr std::string_view kListFileBom = "\xEF\xBB\xBF";
inline constexpr std::string_view kListFileHeader =
    "\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\",\"アーティスト\"";
inline constexpr std::string_view kListFileLineEnd = "\r\n";
// Fields per line: folder, file name, name without extension, English file
// name, English artist name, artist.
inline constexpr int kListFileColumnCount = Column::kCount;

}  // namespace musictidy
