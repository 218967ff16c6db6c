#include "listfile/list_file_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "listfile/list_file_format.h"
#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "text/legacy_text.h"
#include "text/utf8.h"
#ifdef _WIN32
#include "platform/windows_path.h"
#endif

namespace musictidy {

namespace {

FileDialogOptions CsvDialogOptions(std::string initial_name) {
    return FileDialogOptions{"CSVファイル (*.csv)", "*.csv", "csv", std::move(initial_name)};
}

[[noreturn]] void ThrowCannotCreate(const std::string& path, int error) {
    throw CommandError("ファイル \"" + AbsolutePath(path) + "\" を作成できません。" +
                       SystemErrorText(error));
}

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error) {
    throw CommandError("ファイル \"" + AbsolutePath(path) + "\" を開けません。" +
                       SystemErrorText(error));
}

// True when a field past the sixth holds text. Empty fields there lose nothing: a
// spreadsheet adds them to every line once one line grew wider.
bool HoldsTextBeyondTheColumns(const std::vector<std::string>& fields) {
    const auto columns = static_cast<std::size_t>(kListFileColumnCount);
    return fields.size() > columns &&
           std::any_of(fields.begin() + kListFileColumnCount, fields.end(),
                       [](const std::string& field) { return !field.empty(); });
}

// Data rows from lines 1 and up; every cell that no field reaches is emptied,
// so no row keeps text of the list that was there before. Line 0, the header,
// is never used: row 0 keeps its texts.
void FillList(MusicList& list, ListFileReader& reader, ListFileLoad& load) {
    list.SetColumnCount(kListFileColumnCount);
    list.SetRowCount(static_cast<int>(reader.LineCount()));
    list.ClearReadings();  // a list file holds no readings
    std::vector<std::string> fields;
    fields.reserve(kListFileColumnCount);
    reader.ReadLine(fields);
    for (int row = 1; reader.ReadLine(fields); ++row) {
        if (HoldsTextBeyondTheColumns(fields)) {
            load.over_long_lines.push_back(static_cast<std::size_t>(row) + 1);
        }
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
    ui.Tell({.kind = Notice::Kind::kListSaved});
}

bool KeepList(const MusicList& list, const std::string& path) {
    return WriteFileAtomically(path, WriteListFile(list)).failure == FileWriteFailure::kNone;
}

bool ReadKeptList(MusicList& list, const std::string& path) {
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok()) {
        return false;
    }
    try {
        ListFileReader reader(file.bytes);
        ListFileLoad ignored;
        FillList(list, reader, ignored);
    } catch (const CommandError&) {
        return false;
    }
    return true;
}

ListFileLoad LoadListCommand(MusicList& list, CommandUi& ui) {
    ListFileLoad load;
    const std::optional<std::string> path = ui.PickOpenFile(CsvDialogOptions(""));
    if (!path) {
        return load;
    }
    const FileReadResult file = ReadWholeFile(*path);
    if (!file.ok()) {
        ThrowCannotOpen(*path, file.error);
    }
    // Excel saves "CSV (コンマ区切り)" in the Windows Japanese code page: a file that
    // is not UTF-8 but is that is read as that. Anything else is refused below.
    std::optional<std::string> converted;
    const bool utf8 = IsValidUtf8(file.bytes);
    if (!utf8) {
        converted = Cp932Converter().ToUtf8(file.bytes);
        load.read_as_windows_japanese = converted.has_value();
    }
    // The whole file is read and checked before the list changes; what is
    // left can fail only for want of memory.
    ListFileReader reader(converted ? *converted : file.bytes,
                          utf8 ? ListFileReader::Utf8::kChecked : ListFileReader::Utf8::kCheck);
    const std::size_t line_count = reader.LineCount();
    FillList(list, reader, load);
    const std::size_t count = line_count == 0 ? 0 : line_count - 1;
    ui.Tell({.kind = Notice::Kind::kListLoaded, .number = static_cast<long long>(count)});
    return load;
}

}  // namespace musictidy
