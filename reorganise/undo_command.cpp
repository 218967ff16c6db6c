#include "reorganise/undo_command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "model/row_steps.h"
#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/file_identity.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/record_file.h"
#include "platform/system_error_text.h"
#include "reorganise/command_disk.h"
#include "reorganise/custody.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_writer.h"
#include "reorganise/undo_run.h"

namespace musictidy {

namespace {

[[noreturn]] void RefuseInUse(const std::string& path) {
    throw UndoRefused(UndoRefused::Why::kInUse, path);
}

[[noreturn]] void RefuseUnrecorded(const Journal& journal) {
    throw UndoRefused(UndoRefused::Why::kUnrecorded, journal.path, journal.command,
                      journal.started);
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
        throw UndoRefused(UndoRefused::Why::kUndoneAlready, journal_path, journal.command,
                          journal.undone);
    }
    if (options.confirm && !options.confirm(journal)) {
        UndoCounts cancelled;
        cancelled.cancelled = true;
        cancelled.dry_run = options.dry_run;
        cancelled.not_back = not_back;
        return cancelled;
    }
    const auto note = [&](UndoStep step) {
        if (options.report_step) {
            options.report_step(step);
        }
    };
    if (journal.cut_short) {
        note({.kind = UndoStep::Kind::kNoteCutShort, .path = journal_path});
    }
    if (!journal.unrecorded.empty()) {
        note({.kind = UndoStep::Kind::kNoteStoppedRecording,
              .path = journal_path,
              .message = journal.unrecorded});
    }
    RowSteps steps(ui, not_back);
    std::optional<JournalWriter> writer;
    if (file) {
        writer.emplace(*file);
    }
    UndoRun run(
        options, writer ? &*writer : nullptr,
        Custody::After(Utf8FromPath(PathFromUtf8(journal_path).parent_path()), journal_path));
    int done = 0;
    for (std::size_t number = journal.moves.size(); number >= 1; --number) {
        const JournalMove& move = journal.moves[number - 1];
        if (move.back) {
            continue;
        }
        if (!steps.Next(++done)) {
            run.Stopped();  // what is back is recorded; a later undo takes back the rest
            break;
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
    ui.Tell({.kind = Notice::Kind::kUndoFinished, .details = run.Counts()});
    return run.Counts();
}

std::string LatestJournal(const std::string& folder) {
    const std::vector<std::string> journals = JournalFiles(folder);
    for (auto path = journals.rbegin(); path != journals.rend(); ++path) {
        if (JournalInUse(*path)) {
            return *path;  // undo says it is still running
        }
        std::optional<Journal> journal;
        try {
            journal = ReadJournal(*path);
        } catch (const CommandError&) {
            return *path;  // the undo says why it cannot be read
        } catch (const UndoRefused&) {
            // A first-format journal whose run was stopped before it wrote its first
            // line moved nothing; any other that is no journal is the one to name.
            if (ShorterThanFirstLine(*path)) {
                continue;
            }
            return *path;
        }
        if (journal->never_recorded) {
            RefuseUnrecorded(*journal);
        }
        // A run killed between beginning its journal and its first move moved nothing.
        if ((journal->moves.empty() && journal->created_folders.empty()) ||
            !journal->undone.empty()) {
            continue;
        }
        return *path;
    }
    throw UndoRefused(UndoRefused::Why::kNoRunLeft, folder);
}

}  // namespace musictidy
