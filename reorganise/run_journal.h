#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace musictidy {

class AppendOnlyFile;

// The undo journal of one real run, written as the run goes (see journal_format.h).
// Nothing is written until the first move, so a run that moves nothing leaves no
// journal; folders the run creates before that are kept until then. Each move is
// handed to the system before the next one starts, so a crash of the program loses
// none; the journal is flushed to the disk at the first move 100 ms or more after
// the last flush, and at the end, so a power cut loses about the last 100 ms at
// most, while flushes (which also force the moves' own changes to the disk) stay
// at ten a second or fewer. A journal that cannot be written never stops the
// run: it stops recording, and FailureMessage() says so.
class RunJournal {
public:
    // `command` names the run ("rename", "sort"); the journal goes into `folder`.
    RunJournal(std::string command, std::string folder);
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;
    ~RunJournal();

    void FolderCreated(const std::string& folder);
    void FileMoved(const std::string& old_path, const std::string& new_path);
    // Puts the journal on the disk and closes it, at the end of the run.
    void Finish();

    // The journal's path, once it is written; empty before.
    const std::string& Path() const noexcept { return path_; }
    // Empty while the journal holds every move; else the user's message that this
    // run cannot be undone, and why.
    const std::string& FailureMessage() const noexcept { return failure_; }

private:
    bool Open();
    void Append(const std::string& record);
    void Fail(const std::string& reason);

    std::string command_;
    std::string folder_;
    std::string path_;
    std::string failure_;
    std::unique_ptr<AppendOnlyFile> file_;
    std::vector<std::string> waiting_folders_;
    std::chrono::steady_clock::time_point last_flush_;
};

// Adds the "undone" record to an existing journal. Throws CommandError.
void MarkJournalUndone(const std::string& journal_path);

}  // namespace musictidy
