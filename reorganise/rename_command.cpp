#include "reorganise/rename_command.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "model/column.h"
#include "model/row_steps.h"
#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "reorganise/command_disk.h"
#include "reorganise/journal_format.h"
#include "reorganise/name_cleaning.h"
#include "reorganise/names_used.h"
#include "reorganise/run_journal.h"

namespace musictidy {

namespace {

// One row's rename: where the file is, where it goes, or why the row is passed over.
struct RenamePlan {
    std::string old_path;
    std::optional<FoundFile> found;  // the file at old_path
    std::string new_path;
    RowOutcome::Reason reason = RowOutcome::Reason::kNone;  // kNone: the row is renamed
};

RenamePlan PlanRow(const MusicList& list, int row, CommandDisk& disk) {
    RenamePlan plan;
    plan.old_path = ListedPath(list.Cell(Column::kFolder, row), list.Cell(Column::kFileName, row));
    const std::string_view extension = ExtensionOf(plan.old_path);
    if (!EqualIgnoringAsciiCase(extension, ".mp3") && !EqualIgnoringAsciiCase(extension, ".m4a")) {
        plan.reason = RowOutcome::Reason::kNotMusic;
        return plan;
    }
    plan.found = disk.FindFile(plan.old_path);
    if (!plan.found) {
        plan.reason = RowOutcome::Reason::kNotFound;
        return plan;
    }
    if (Trim(list.Cell(Column::kEnglishFileName, row)).empty()) {
        plan.reason = RowOutcome::Reason::kNoEnglishName;
        return plan;
    }
    const std::string new_name = CleanEnglishFileName(list.Cell(Column::kEnglishFileName, row));
    if (new_name.empty()) {
        plan.reason = RowOutcome::Reason::kNoEnglishName;
        return plan;
    }
    plan.new_path = std::string(FolderPartOf(plan.old_path)) + new_name + std::string(extension);
    if (EqualIgnoringAsciiCase(plan.new_path, plan.old_path)) {
        plan.reason = RowOutcome::Reason::kSameName;
    }
    // Whether the new name is taken is asked of the move itself, which refuses
    // atomically: a name taken a moment before the move is a skip too.
    return plan;
}

class RenameRun {
public:
    RenameRun(MusicList& list, CommandUi& ui, const Places& places, const DryRun* dry_run)
        : list_(list),
          ui_(ui),
          journal_("rename", places.journal_folder),
          disk_(dry_run != nullptr ? CommandDisk::Planning() : CommandDisk::Acting(&journal_)) {}

    // Each row's listed file, looked up ahead while the rows before it are renamed.
    void LookAhead() {
        if (disk_->IsPlanning()) {
            return;
        }
        std::vector<std::string> paths(static_cast<std::size_t>(std::max(list_.RowCount(), 0)));
        for (int row = 1; row < list_.RowCount(); ++row) {
            paths[static_cast<std::size_t>(row)] =
                ListedPath(list_.Cell(Column::kFolder, row), list_.Cell(Column::kFileName, row));
        }
        disk_->LookAhead(std::move(paths));
    }

    void Row(int row) {
        disk_->AtRow(row);
        try {
            RowOnce(row);
        } catch (const CommandDisk::FileGoneSinceLookedAhead&) {
            // Deleted since it was looked up ahead, nothing changed: the row again, as
            // it is now.
            disk_->LookNow();
            RowOnce(row);
        }
    }

    // Begins putting the journal on the disk while the names used are remembered.
    void BeginFinishingJournal() { journal_.BeginFinishing(); }

    // Puts the journal away; tells the user where it missed a move, so that this
    // run cannot be undone.
    void TellJournalFailure() {
        journal_.Finish();
        if (journal_.Failed()) {
            ui_.Tell({.kind = Notice::Kind::kJournalNotWritten, .text = journal_.FailureReason()});
        }
    }

    RenameCounts& Counts() { return counts_; }
    const NamesUsed& Names() const { return names_used_; }

private:
    void RowOnce(int row) {
        RenamePlan plan;  // outside the try: a failure names the paths it reached
        try {
            plan = PlanRow(list_, row, *disk_);
            if (plan.reason != RowOutcome::Reason::kNone) {
                Skipped(row, plan, plan.reason);
                return;
            }
            if (const auto outcome = disk_->MoveFileUnlessOccupied(*plan.found, plan.new_path);
                outcome != CommandDisk::MoveOutcome::kMoved) {
                NotMoved(row, plan, outcome);
                return;
            }
            if (!disk_->IsPlanning()) {
                list_.SetCell(Column::kFileName, row, std::string(NamePartOf(plan.new_path)));
                // A suggestion left as it was suggested is no correction to keep.
                if (list_.Mark(Column::kEnglishFileName, row) == nullptr) {
                    names_used_.Add(list_.Cell(Column::kBareName, row),
                                    list_.Cell(Column::kEnglishFileName, row));
                }
            }
            ++counts_.succeeded;
            // The paths are not needed after: handed over, not copied, row after row.
            Tell({row,
                  RowOutcome::Kind::kDone,
                  RowOutcome::Reason::kNone,
                  std::move(plan.old_path),
                  std::move(plan.new_path),
                  {}});
        } catch (const CommandError& error) {
            Failed(row, plan.old_path, plan.new_path, error.Message());
        } catch (const std::exception& error) {
            Failed(row, plan.old_path, plan.new_path, error.what());
        }
    }

    void NotMoved(int row, const RenamePlan& plan, CommandDisk::MoveOutcome outcome) {
        using Outcome = CommandDisk::MoveOutcome;
        RowOutcome::Reason reason = RowOutcome::Reason::kTargetExists;
        switch (outcome) {
            case Outcome::kSourceGone:
                reason = RowOutcome::Reason::kNotFound;
                break;
            case Outcome::kSourceIsLink:
                reason = RowOutcome::Reason::kLink;
                break;
            case Outcome::kSourceInUse:
                reason = RowOutcome::Reason::kInUse;
                break;
            case Outcome::kTargetTaken:  // never replace anything, a folder or a link too
            case Outcome::kMoved:
                break;
        }
        Skipped(row, plan, reason);
    }

    void Skipped(int row, const RenamePlan& plan, RowOutcome::Reason reason) {
        ++counts_.skipped;
        counts_.missing += reason == RowOutcome::Reason::kNotFound ? 1 : 0;
        counts_.taken += reason == RowOutcome::Reason::kTargetExists ? 1 : 0;
        counts_.same_name += reason == RowOutcome::Reason::kSameName ? 1 : 0;
        counts_.no_english_name += reason == RowOutcome::Reason::kNoEnglishName ? 1 : 0;
        counts_.links += reason == RowOutcome::Reason::kLink ? 1 : 0;
        counts_.in_use += reason == RowOutcome::Reason::kInUse ? 1 : 0;
        Tell({row, RowOutcome::Kind::kSkipped, reason, plan.old_path, plan.new_path, {}});
    }

    void Failed(int row, const std::string& old_path, const std::string& new_path,
                const std::string& message) {
        ++counts_.failed;
        counts_.last_error = message;
        Tell({row, RowOutcome::Kind::kFailed, RowOutcome::Reason::kFailed, old_path, new_path,
              message});
    }

    void Tell(const RowOutcome& outcome) const { ui_.RowEnded(outcome); }

    MusicList& list_;
    CommandUi& ui_;
    RunJournal journal_;  // written only by a real run that moves a file
    std::unique_ptr<CommandDisk> disk_;
    RenameCounts counts_;
    NamesUsed names_used_;
};

// The run's own ending beside the caller's: the names used go to the names file on
// a thread of their own while `beside` runs here (each waits for the disk), then
// the user hears how both went.
void EndBeside(RenameRun& run, CommandUi& ui, const Places& places, const AfterRename& beside) {
    std::optional<Notice> names_notice;
    const auto remember = [&]() noexcept {
        try {
            names_notice = run.Names().Remember(places.names_file);
        } catch (...) {
            names_notice = Notice{.kind = Notice::Kind::kNamesNotRecorded};
        }
    };
    std::thread remembering;
    try {
        remembering = std::thread(remember);
    } catch (const std::system_error&) {
        remember();  // no thread to be had
    }
    std::exception_ptr beside_failure;
    try {
        beside(run.Counts());
    } catch (...) {
        beside_failure = std::current_exception();
    }
    if (remembering.joinable()) {
        remembering.join();
    }
    if (names_notice) {
        ui.Tell(*names_notice);
    }
    run.TellJournalFailure();
    if (beside_failure) {
        std::rethrow_exception(beside_failure);
    }
}

RenameCounts Rename(MusicList& list, CommandUi& ui, const Places& places, const DryRun* dry_run,
                    const AfterRename* beside) {
    const int rows = list.RowCount() - 1;
    RowSteps steps(ui, rows);
    RenameRun run(list, ui, places, dry_run);
    run.LookAhead();
    run.Counts().stopped_at = steps.Run(1, rows, [&run](int row) { run.Row(row); });
    ui.Tell({.kind = Notice::Kind::kRenameFinished, .details = run.Counts()});
    run.BeginFinishingJournal();
    if (beside != nullptr) {
        EndBeside(run, ui, places, *beside);
        return run.Counts();
    }
    run.Names().Remember(ui, places.names_file);
    run.TellJournalFailure();
    return run.Counts();
}

}  // namespace

// Column 0, the separator unless column 0 already ends with it, then column 1. Only
// the separator itself counts here: on Windows "D:" and "a.mp3" give "D:\a.mp3".
std::string ListedPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == kPathSeparator) {
        return folder + name;
    }
    return folder + kPathSeparator + name;
}

RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places) {
    return Rename(list, ui, places, nullptr, nullptr);
}

RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places,
                           const AfterRename& beside) {
    return Rename(list, ui, places, nullptr, &beside);
}

RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places,
                           const DryRun& dry_run) {
    return Rename(list, ui, places, &dry_run, nullptr);
}

}  // namespace musictidy
