#pragma once

namespace musictidy {

// The music list's six columns, named by what each holds.
struct Column {
    enum : int {
        kFolder = 0,           // the folder that holds the file
        kFileName = 1,         // the file's name with its extension
        kBareName = 2,         // the file's name without its extension
        kEnglishFileName = 3,  // the English file name: the rename's new name
        kEnglishArtist = 4,    // the English artist: the sort's folder name
        kArtist = 5,           // the artist read from the file's tags
        kCount = 6,
    };
};

// Row 0's text in each column when the program starts.
inline constexpr const char* kColumnTitles[Column::kCount] = {
    "フォルダ",       "ファイル名",         "ファイル名（拡張子なし）",
    "英語ファイル名", "英語アーティスト名", "アーティスト名"};

}  // namespace musictidy
