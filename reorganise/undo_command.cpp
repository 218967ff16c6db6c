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
#include "reorganise/custody.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_writer.h"
#include "reorganise/undo_run.h"

namespace musictidy {

namespace {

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
        ui.SetProgressPosition(++done);
        ui.ProcessEvents();
        if (ui.StopRequested()) {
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
    ui.ShowMessage(run.Summary());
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
        if ((journal->moves.empty() && journal->created_folders.empty()) ||
            !journal->undone.empty()) {
            continue;
        }
        return *path;
    }
    throw NoRunToUndo(folder);
}

}  // namespace musictidy
