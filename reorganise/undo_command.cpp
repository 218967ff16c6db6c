#include "reorganise/undo_command.h"

#include <algorithm>
#include <exception>

#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "platform/system_error_text.h"
#include "reorganise/command_disk.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/run_journal.h"

namespace musictidy {

namespace {

class UndoRun {
public:
    explicit UndoRun(const UndoOptions& options) : options_(options), disk_(options.dry_run) {}

    void MoveBack(const JournalMove& move) {
        try {
            if (!disk_.FileExists(move.new_path)) {
                Skip(move.new_path, "no longer there");
                return;
            }
            // A folder emptied by the run may have been deleted since: it is made again.
            const std::string old_folder(FolderOf(move.old_path));
            if (!old_folder.empty() && !disk_.FolderExists(old_folder)) {
                disk_.CreateFolders(old_folder);
                if (options_.dry_run) {
                    Report("create folder " + old_folder);
                }
            }
            if (!disk_.MoveFileUnlessOccupied(move.new_path, move.old_path)) {
                Skip(move.new_path, move.old_path + " is taken");
                return;
            }
            ++counts_.succeeded;
            if (options_.dry_run) {
                Report("restore " + move.new_path + " -> " + move.old_path);
            }
        } catch (const CommandError& error) {
            Failed(move.new_path, error.Message());
        } catch (const std::exception& error) {
            Failed(move.new_path, error.what());
        }
    }

    void RemoveFolder(const std::string& folder) {
        int error = 0;
        switch (disk_.RemoveFolderIfEmpty(folder, error)) {
            case CommandDisk::FolderRemoval::kRemoved:
                ++counts_.folders_removed;
                if (options_.dry_run) {
                    Report("remove folder " + folder);
                }
                break;
            case CommandDisk::FolderRemoval::kNotEmpty:
                Report("keep folder " + folder + ": not empty");
                break;
            case CommandDisk::FolderRemoval::kRefused:
                Report("keep folder " + folder + ": " + SystemErrorText(error));
                break;
            case CommandDisk::FolderRemoval::kGone:
                break;
        }
    }

    const UndoCounts& Counts() const { return counts_; }

    std::string Summary() const {
        std::string text =
            "元に戻す処理が終了しました。\r\n成功: " + std::to_string(counts_.succeeded) +
            " 件\r\n失敗: " + std::to_string(counts_.failed) +
            " 件\r\nスキップ: " + std::to_string(counts_.skipped) +
            " 件\r\nフォルダの削除: " + std::to_string(counts_.folders_removed) + " 件";
        if (counts_.failed > 0) {
            text += "\r\n最後のエラー: " + last_error_;
        }
        return text;
    }

private:
    void Skip(const std::string& path, const std::string& reason) {
        ++counts_.skipped;
        Report("skip " + path + ": " + reason);
    }

    void Failed(const std::string& path, const std::string& message) {
        ++counts_.failed;
        last_error_ = message;
        Report("fail " + path + ": " + message);
    }

    void Report(const std::string& line) const {
        if (options_.report_line) {
            options_.report_line(line);
        }
    }

    const UndoOptions& options_;
    CommandDisk disk_;
    UndoCounts counts_;
    std::string last_error_;
};

}  // namespace

UndoCounts UndoCommand(const std::string& journal_path, CommandUi& ui, const UndoOptions& options) {
    const Journal journal = ReadJournal(journal_path);
    if (!journal.undone.empty()) {
        throw CommandError("This run was undone already (" + journal.undone +
                           "); nothing was changed. An older run is undone by naming its journal "
                           "(see musictidy-cli history).\r\n[" +
                           journal_path + "]");
    }
    const int total = static_cast<int>(journal.moves.size());
    ui.SetProgressRange(std::max(total, 1));
    UndoRun run(options);
    for (int done = 0; done < total; ++done) {
        ui.SetProgressPosition(done + 1);
        ui.ProcessEvents();
        run.MoveBack(journal.moves[static_cast<std::size_t>(total - 1 - done)]);
    }
    for (auto folder = journal.created_folders.rbegin(); folder != journal.created_folders.rend();
         ++folder) {
        run.RemoveFolder(*folder);
    }
    ui.ShowMessage(run.Summary());
    if (!options.dry_run) {
        MarkJournalUndone(journal_path);
    }
    return run.Counts();
}

std::string LatestJournal() {
    const std::string folder = JournalFolder();
    const std::vector<std::string> journals = JournalFiles(folder);
    // A run stopped between making its journal and writing the journal's first line
    // moved nothing: the run before it is the one to undo.
    const auto latest = std::find_if(journals.rbegin(), journals.rend(),
                                     [](const auto& path) { return !JournalNeverBegun(path); });
    if (latest == journals.rend()) {
        throw CommandError("No run to undo: no journal in " + folder);
    }
    return *latest;
}

}  // namespace musictidy
