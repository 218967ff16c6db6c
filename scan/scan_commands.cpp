#include "scan/scan_commands.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "model/column.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "scan/artist_read_ahead.h"
#include "scan/shell_property.h"
#include "text/readable_name.h"

namespace musictidy {

namespace {

constexpr const char* kHeaderTexts[] = {"フォルダ", "ファイル名", "タイトル", "英語タイトル",
                                        "アーティスト"};
// How often the window gets to repaint while the folders are walked.
constexpr auto kEventInterval = std::chrono::milliseconds(40);

// What the scan lists: MP3 and, as the button's caption says, M4A files.
bool IsMusicName(std::string_view name) {
    for (const std::string_view extension : {std::string_view(".mp3"), std::string_view(".m4a")}) {
        if (name.size() >= extension.size() &&
            EqualIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> FindMusicFiles(const std::string& folder, CommandUi& ui) {
    auto last_events = std::chrono::steady_clock::now();
    return ListFilesBelow(folder, IsMusicName, [&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_events >= kEventInterval) {
            ui.ProcessEvents();
            last_events = now;
            if (ui.StopRequested()) {
                throw CommandStopped{};
            }
        }
    });
}

}  // namespace

void OpenFolderCommand(CommandUi& ui, std::string& selected_folder) {
    const auto picked = ui.PickFolder();
    if (!picked) {
        return;
    }
    selected_folder = *picked;
    ui.Tell({.kind = Notice::Kind::kFolderSelected, .text = selected_folder});
}

void Mp3ScanCommand(const std::string& selected_folder, MusicList& list, CommandUi& ui) {
    if (selected_folder.empty()) {
        ui.Tell({.kind = Notice::Kind::kPickFolderFirst});
        return;
    }
    ui.SetProgressRange(1);
    ui.SetProgressBusy();  // until the walk has counted the files
    ui.ProcessEvents();

    const std::vector<std::string> files = FindMusicFiles(selected_folder, ui);
    const int count = static_cast<int>(std::min<std::size_t>(files.size(), INT_MAX - 1));

    ui.SetProgressRange(std::max(count, 1));
    list.SetColumnCount(MusicList::kDefaultColumnCount);
    list.SetRowCount(count + 1);
    for (int column = 0; column < static_cast<int>(std::size(kHeaderTexts)); ++column) {
        list.SetCell(column, 0, kHeaderTexts[column]);
    }
    // The tags are read ahead by a few threads, each with a reader of its own whose
    // buffers serve every file it reads; the rows are still filled here, in walk
    // order, one at a time, with the window's events run after each.
    // Each file's artist as the shell's artist property gives it, and in the same read
    // the readings its tags hold, kept with the row for the suggestions.
    ArtistReadAhead artists(files, [] {
        return [reader = std::make_shared<ArtistReader>()](const std::string& path) {
            TagTexts texts;
            texts.artist = GetShellProperty(*reader, path, "System.Music.Artist", texts.readings);
            return texts;
        };
    });
    list.ClearReadings();
    for (int i = 0; i < count; ++i) {
        const std::string& path = files[static_cast<std::size_t>(i)];
        const int row = i + 1;
        const std::string_view name = NamePartOf(path);
        list.SetCell(Column::kFolder, row, std::string(FolderOf(path)));
        list.SetCell(Column::kFileName, row, std::string(name));
        TagTexts texts = artists.Take(static_cast<std::size_t>(i));
        // Columns 0 and 1 lead to the file and keep a name's bytes that are not UTF-8
        // as escapes; column 2 is only read, so it shows them decoded.
        list.SetCell(Column::kBareName, row, ReadableName(WithoutExtension(name)));
        list.SetCell(Column::kEnglishFileName, row, "");
        list.SetCell(Column::kEnglishArtist, row, "");
        list.SetCell(Column::kArtist, row, std::move(texts.artist));
        list.SetReadings(row, std::move(texts.readings));
        ui.SetProgressPosition(i + 1);
        ui.ProcessEvents();
        if (ui.StopRequested()) {
            throw CommandStopped{};
        }
    }
    ui.Tell({.kind = Notice::Kind::kFilesFound, .number = static_cast<long long>(count)});
}

}  // namespace musictidy
