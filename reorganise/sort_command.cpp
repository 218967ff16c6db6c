#include "reorganise/sort_command.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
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

bool LeadsOutOfItsFolder(std::string_view name) {
    return name.size() != NamePartOf(name).size() || name.find('/') != std::string_view::npos;
}

class SortRun {
public:
    SortRun(std::string destination, CommandUi& ui, const Places& places, const DryRun* dry_run)
        : destination_(std::move(destination)),
          ui_(ui),
          journal_("sort", places.journal_folder),
          disk_(dry_run != nullptr ? CommandDisk::Planning() : CommandDisk::Acting(&journal_)) {}

    // Each row's listed file, looked up ahead while the rows before it are moved.
    void LookAhead(const MusicList& list) {
        if (disk_->IsPlanning()) {
            return;
        }
        std::vector<std::string> paths(static_cast<std::size_t>(std::max(list.RowCount(), 0)));
        for (int row = 1; row < list.RowCount(); ++row) {
            const std::string& folder = list.Cell(Column::kFolder, row);
            const std::string& name = list.Cell(Column::kFileName, row);
            if (!folder.empty() && !name.empty() && !HoldsInvalidPathCharacter(folder) &&
                !HoldsInvalidPathCharacter(name)) {
                paths[static_cast<std::size_t>(row)] = JoinPath(folder, name);
            }
        }
        disk_->LookAhead(std::move(paths));
    }

    void Row(const MusicList& list, int row) {
        disk_->AtRow(row);
        try {
            try {
                RowOrThrow(list, row);
            } catch (const CommandDisk::FileGoneSinceLookedAhead&) {
                // Deleted since it was looked up ahead, nothing changed: the row again,
                // as it is now.
                disk_->LookNow();
                RowOrThrow(list, row);
            }
        } catch (const CommandError& error) {
            // The failure ends the command; the row still says how it ended.
            Tell({row,
                  RowOutcome::Kind::kFailed,
                  RowOutcome::Reason::kFailed,
                  list.Cell(Column::kFolder, row) + kPathSeparator +
                      list.Cell(Column::kFileName, row),
                  {},
                  error.Message()});
            throw;
        }
    }

    void RowOrThrow(const MusicList& list, int row) {
        const std::string& source_folder = list.Cell(Column::kFolder, row);
        const std::string& file_name = list.Cell(Column::kFileName, row);
        if (source_folder.empty() || file_name.empty()) {
            ++counts_.incomplete;
            Tell({row,
                  RowOutcome::Kind::kSkipped,
                  RowOutcome::Reason::kIncomplete,
                  JoinPath(source_folder, file_name),
                  {},
                  {}});
            return;
        }
        const std::string artist = CleanArtistFolderName(list.Cell(Column::kEnglishArtist, row));
        std::string source_file = JoinPath(source_folder, file_name);
        std::optional<FoundFile> found = disk_->FindFile(source_file);
        if (!found) {
            const std::string_view fallback_name = Trim(list.Cell(Column::kEnglishFileName, row));
            // The English name stands for a file in the row's own folder: one that
            // leads elsewhere ("../x", "/x") must never move a file no row lists.
            if (fallback_name.empty() || LeadsOutOfItsFolder(fallback_name)) {
                Missing(row, source_file);
                return;
            }
            source_file = JoinPath(source_folder, fallback_name);
            found = disk_->FindFile(source_file);
            if (!found) {
                Missing(row, source_file);
                return;
            }
        }
        const std::string target_folder = JoinPath(destination_, artist);
        const std::vector<std::string> made_folders =
            disk_->CreateFoldersUnlessThere(target_folder);
        std::string target_file = JoinPath(target_folder, NamePartOf(source_file));
        // The move itself tells whether the target is taken, atomically: never
        // replace anything, a folder or a link of that name included.
        using Outcome = CommandDisk::MoveOutcome;
        Outcome outcome = Outcome::kTargetTaken;
        try {
            outcome = disk_->MoveFileUnlessOccupied(*found, target_file);
        } catch (...) {
            // A name the file system refuses (a USB stick's) ends the command; the
            // artist folder made for it alone must not stay behind, empty.
            disk_->RemoveEmptyFolders(made_folders);
            throw;
        }
        if (outcome != Outcome::kMoved) {
            disk_->RemoveEmptyFolders(made_folders);
            NotMoved(row, outcome, source_file, target_file);
            return;
        }
        ++counts_.moved;
        // A suggestion left as it was suggested is no correction to keep.
        if (!disk_->IsPlanning() && list.Mark(Column::kEnglishArtist, row) == nullptr) {
            names_used_.Add(list.Cell(Column::kArtist, row),
                            list.Cell(Column::kEnglishArtist, row));
        }
        // The paths are not needed after: handed over, not copied, row after row.
        Tell({row,
              RowOutcome::Kind::kDone,
              RowOutcome::Reason::kNone,
              std::move(source_file),
              std::move(target_file),
              {}});
    }

    SortCounts& Counts() { return counts_; }
    const NamesUsed& Names() const { return names_used_; }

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

private:
    void NotMoved(int row, CommandDisk::MoveOutcome outcome, const std::string& source_file,
                  const std::string& target_file) {
        using Outcome = CommandDisk::MoveOutcome;
        switch (outcome) {
            case Outcome::kSourceGone:
                Missing(row, source_file);
                return;
            case Outcome::kSourceIsLink:
                ++counts_.links;
                Skipped(row, RowOutcome::Reason::kLink, source_file, target_file);
                return;
            case Outcome::kSourceInUse:
                ++counts_.in_use;
                Skipped(row, RowOutcome::Reason::kInUse, source_file, target_file);
                return;
            case Outcome::kTargetTaken:
            case Outcome::kMoved:
                break;
        }
        ++counts_.taken;
        Skipped(row, RowOutcome::Reason::kTargetExists, source_file, target_file);
    }

    void Skipped(int row, RowOutcome::Reason reason, const std::string& source_file,
                 const std::string& target_file) {
        Tell({row, RowOutcome::Kind::kSkipped, reason, source_file, target_file, {}});
    }

    void Missing(int row, const std::string& source_file) {
        ++counts_.missing;
        Tell({row, RowOutcome::Kind::kSkipped, RowOutcome::Reason::kNotFound, source_file, {}, {}});
    }

    void Tell(const RowOutcome& outcome) const { ui_.RowEnded(outcome); }

    const std::string destination_;
    CommandUi& ui_;
    RunJournal journal_;  // written only by a real run that moves a file
    std::unique_ptr<CommandDisk> disk_;
    SortCounts counts_;
    NamesUsed names_used_;
};

SortCounts Sort(const MusicList& list, CommandUi& ui, const Places& places, const DryRun* dry_run) {
    const auto destination = ui.PickFolder();
    if (!destination) {
        return {};
    }
    ui.Tell({.kind = Notice::Kind::kSortDestination, .text = *destination});
    const int rows = list.RowCount() - 1;
    RowSteps steps(ui, rows);
    ui.Tell({.kind = Notice::Kind::kSortRows, .number = rows});
    SortRun run(*destination, ui, places, dry_run);
    run.LookAhead(list);
    try {
        run.Counts().stopped_at = steps.Run(1, rows, [&](int row) { run.Row(list, row); });
    } catch (...) {
        // The failure ends the command; the user still learns first that the
        // files moved so far cannot be put back.
        run.TellJournalFailure();
        run.Names().Remember(ui, places.names_file);
        throw;
    }
    // Stopped by the user, the files moved so far stay moved.
    if (run.Counts().stopped_at == 0) {
        steps.Complete();
    }
    ui.Tell({.kind = Notice::Kind::kSortFinished, .details = run.Counts()});
    run.BeginFinishingJournal();
    run.Names().Remember(ui, places.names_file);
    run.TellJournalFailure();
    return run.Counts();
}

}  // namespace

SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const Places& places) {
    return Sort(list, ui, places, nullptr);
}

SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const Places& places,
                               const DryRun& dry_run) {
    return Sort(list, ui, places, &dry_run);
}

}  // namespace musictidy
