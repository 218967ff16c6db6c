#include "listfile/list_file_commands.h"

#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "listfile/list_file_format.h"
#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace musictidy {

namespace {

constexpr int kLoadedColumnWidths[kListFileColumnCount] = {200, 400, 400, 400, 400, 500};

FileDialogOptions CsvDialogOptions(std::string initial_name) {
    return FileDialogOptions{"CSVファイル (*.csv)", "*.csv", "csv", std::move(initial_name)};
}

// The path as the user should see it in a message: absolute.
std::string AbsoluteText(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : Utf8FromPath(absolute);
}

[[noreturn]] void ThrowCannotCreate(const std::string& path, int error) {
    throw CommandError("ファイル \"" + AbsoluteText(path) + "\" を作成できません。" +
                       SystemErrorText(error));
}

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error) {
    throw CommandError("ファイル \"" + AbsoluteText(path) + "\" を開けません。" +
                       SystemErrorText(error));
}

// Data rows from lines 1 and up; every cell that no field reaches is emptied,
// so no row keeps text of the list that was there before.
void FillList(MusicList& list, ListFileLines& lines) {
    list.SetColumnCount(kListFileColumnCount);
    list.SetRowCount(static_cast<int>(lines.LineCount()));
    for (std::size_t line = 1; line < lines.LineCount(); ++line) {
        const std::span<std::string> fields = lines.Fields(line);
        const int row = static_cast<int>(line);
        for (int column = 0; column < kListFileColumnCount; ++column) {
            const auto index = static_cast<std::size_t>(column);
            list.SetCell(column, row,
                         index < fields.size() ? std::move(fields[index]) : std::string());
        }
    }
}

}  // namespace

void SaveListCommand(const MusicList& list, CommandUi& ui) {
    const std::optional<std::string> path = ui.PickSaveFile(CsvDialogOptions("MusicList.csv"));
    if (!path) {
        return;
    }
    const std::string bytes = WriteListFile(list);
    const FileWriteResult result = WriteFileAtomically(*path, bytes);
    switch (result.failure) {
        case FileWriteFailure::kNone:
            break;
        case FileWriteFailure::kCreate:
            ThrowCannotCreate(*path, result.error);
        case FileWriteFailure::kWrite:
            throw CommandError("ストリームへの書き込みエラー: " + SystemErrorText(result.error));
    }
    ui.ShowMessage("CSVファイルを保存しました。");
}

void LoadListCommand(MusicList& list, CommandUi& ui) {
    const std::optional<std::string> path = ui.PickOpenFile(CsvDialogOptions(""));
    if (!path) {
        return;
    }
    FileReadResult file = ReadWholeFile(*path);
    if (!file.ok()) {
        ThrowCannotOpen(*path, file.error);
    }
    // Everything is read and checked before the list changes.
    ListFileLines lines = ParseListFile(file.bytes);
    file.bytes = std::string();
    FillList(list, lines);
    const std::size_t count = lines.LineCount() == 0 ? 0 : lines.LineCount() - 1;
    ui.ShowMessage("CSVファイルを読み込みました。\r\nデータ件数：" + std::to_string(count) + "件");
    for (int column = 0; column < kListFileColumnCount; ++column) {
        list.SetColumnWidth(column, kLoadedColumnWidths[column]);
    }
}

}  // namespace musictidy
