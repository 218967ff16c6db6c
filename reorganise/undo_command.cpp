#include "reorganise/undo_command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/file_identity.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/record_file.h"
#include "platform/system_error_text.h"
#include "reorganise/command_disk.h"
#include "reorganise/journal_format.h"

namespace musictidy {

namespace {

bool IsFileRecorded(const std::optional<FileIdentity>& recorded, const std::string& path) {
    const std::optional<FileIdentity> found = RegularFileIdentity(path);
    return found && SameFile(*recorded, *found, FileNumbersKept(path));
}

class UndoRun {
public:
    UndoRun(const UndoOptions& options, RecordFile* journal)
        : options_(options), journal_(journal), disk_(options.dry_run) {}

    // The `number`-th move of the run (from 1), unless an undo took it back already.
    void MoveBack(const JournalMove& move, std::size_t number) {
        try {
            if (!disk_.FileExists(move.new_path)) {
                // A move recorded but not made (its run was killed between the two),
                // or one an undo made but could not record, is found at its old place.
                if (move.identity && IsFileRecorded(move.identity, move.old_path)) {
                    Report("back " + move.old_path + ": already there");
                    Back(move, number);
                    return;
                }
                Skip(move.new_path, "no longer there");
                return;
            }
            if (move.identity && !options_.dry_run &&
                !IsFileRecorded(move.identity, move.new_path)) {
                Skip(move.new_path, "別のファイルに置き換えられています");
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
            if (options_.dry_run) {
                Report("restore " + move.new_path + " -> " + move.old_path);
            }
            Back(move, number);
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

    // Records that every move is back, unless some are not.
    void Finish(int not_back_before) {
        counts_.not_back = not_back_before - counts_.succeeded;
        if (journal_ != nullptr && counts_.not_back == 0) {
            Record("undone\t" + EscapeJournalField(RunTimeNow().local) + '\n');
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
        if (counts_.not_back > 0 && !options_.dry_run) {
            text += "\r\nまだ戻っていないファイル: " + std::to_string(counts_.not_back) +
                    " 件 (もう一度元に戻すと、残りだけを試します)";
        }
        if (!record_error_.empty()) {
            text += "\r\n元に戻した記録を書き込めませんでした: " + record_error_;
        }
        return text;
    }

private:
    void Back(const JournalMove& move, std::size_t number) {
        ++counts_.succeeded;
        if (journal_ != nullptr) {
            Record("back\t" + std::to_string(number) + '\n');
        }
        if (options_.moved_back && !options_.dry_run) {
            options_.moved_back(move);
        }
    }

    // A record that cannot be written costs no file: a later undo finds the file
    // back at its old place by its identity.
    void Record(const std::string& record) {
        if (const int error = journal_->Append(record); error != 0 && record_error_.empty()) {
            record_error_ = SystemErrorText(error);
        }
    }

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
    RecordFile* journal_;
    CommandDisk disk_;
    UndoCounts counts_;
    std::string last_error_;
    std::string record_error_;
};

[[noreturn]] void RefuseInUse(const std::string& path) {
    throw CommandError(
        "この実行はまだ続いているか、別の「元に戻す」が進行中です。終わってからもう一度お試しく"
        "ださい。何も変更していません。\r\n[" +
        path + "]");
}

[[noreturn]] void RefuseUnrecorded(const Journal& journal) {
    throw CommandError("この実行 (" + journal.command + ", " + journal.started +
                       ") は記録を書き込めなかったため、元に戻せません。それより前の実行は、その"
                       "記録を指定して元に戻せます (musictidy-cli history)。\r\n[" +
                       journal.path + "]");
}

bool ShorterThanFirstLine(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
    return !error && size <= kFirstJournalFirstLine.size();
}

}  // namespace

UndoCounts UndoCommand(const std::string& journal_path, CommandUi& ui, const UndoOptions& options) {
    std::unique_ptr<RecordFile> file;
    Journal journal;
    if (journal_path.ends_with(kUnrecordedSuffix)) {
        RefuseUnrecorded(ReadJournal(journal_path));
    }
    if (options.dry_run) {
        if (JournalInUse(journal_path)) {
            RefuseInUse(journal_path);
        }
        journal = ReadJournal(journal_path);
    } else {
        // Held to the end: the run and other undos wait for this one.
        file = std::make_unique<RecordFile>(journal_path, RecordFile::Mode::kOpenExisting);
        if (file->InUse()) {
            RefuseInUse(journal_path);
        }
        if (file->OpenError() != 0) {
            throw CommandError(SystemErrorText(file->OpenError()) + "\r\n[" + journal_path + "]");
        }
        journal = ParseJournal(journal_path, file->WholeLines(), file->HadCutShortLine());
    }
    const int not_back = static_cast<int>(journal.moves.size()) - journal.MovesBack();
    // An undo stopped after its last move but before it said so goes on from there:
    // only the folders and the record are left to do.
    if (!journal.undone.empty()) {
        throw CommandError("This run was undone already (" + journal.undone +
                           "); nothing was changed. An older run is undone by naming its journal "
                           "(see musictidy-cli history).\r\n[" +
                           journal_path + "]");
    }
    if (options.confirm && !options.confirm(journal)) {
        UndoCounts cancelled;
        cancelled.cancelled = true;
        cancelled.not_back = not_back;
        return cancelled;
    }
    const auto note = [&](const std::string& line) {
        if (options.report_line) {
            options.report_line("note: " + line);
        }
    };
    if (journal.cut_short) {
        note("the journal's last record was cut short and is passed over");
    }
    if (!journal.unrecorded.empty()) {
        note("the run stopped recording at " + journal.unrecorded +
             ": what it moved after that cannot be undone");
    }
    ui.SetProgressRange(std::max(not_back, 1));
    UndoRun run(options, file.get());
    int done = 0;
    for (std::size_t number = journal.moves.size(); number >= 1; --number) {
        const JournalMove& move = journal.moves[number - 1];
        if (move.back) {
            continue;
        }
        ui.SetProgressPosition(++done);
        ui.ProcessEvents();
        if (ui.StopRequested()) {
            break;  // what is back is recorded; a later undo takes back the rest
        }
        run.MoveBack(move, number);
    }
    for (auto folder = journal.created_folders.rbegin(); folder != journal.created_folders.rend();
         ++folder) {
        run.RemoveFolder(*folder);
    }
    run.Finish(not_back);
    if (file) {
        file->Close();
    }
    ui.ShowMessage(run.Summary());
    return run.Counts();
}

std::string LatestJournal(bool past_undone_runs) {
    const std::string folder = JournalFolder();
    const std::vector<std::string> journals = JournalFiles(folder);
    for (auto path = journals.rbegin(); path != journals.rend(); ++path) {
        if (JournalInUse(*path)) {
            return *path;  // undo says it is still running
        }
        std::optional<Journal> journal;
        try {
            journal = ReadJournal(*path);
        } catch (const CommandError&) {
            // A first-format journal whose run was stopped before it wrote its first
            // line moved nothing; any other unreadable journal is the one to name.
            if (ShorterThanFirstLine(*path)) {
                continue;
            }
            return *path;
        }
        if (journal->never_recorded) {
            RefuseUnrecorded(*journal);
        }
        // A run killed between beginning its journal and its first move moved nothing.
        if ((journal->moves.empty() && journal->undone.empty()) ||
            (past_undone_runs && !journal->undone.empty())) {
            continue;
        }
        return *path;
    }
    throw CommandError("No run to undo: no journal in " + folder);
}

}  // namespace musictidy
