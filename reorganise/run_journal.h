#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_identity.h"

namespace musictidy {

class BackgroundFlush;
class JournalWriter;
class RecordFile;

// The undo journal of one real run, written as the run goes (see journal_format.h).
// Nothing is written until the first folder or move, and a run that in the end
// moves nothing leaves no journal and none of its folders. The journal appears
// under its name only once it is locked and begun, and stays locked until
// Finish(), so an undo cannot take a run back while it still moves files.
//
// Each folder and each move is recorded before it is made (a store into the mapped
// file, no system call), and each hidden name a move passes through before it is
// given; a move not made is taken back, so a kill at any point leaves every state
// on the disk in the journal. The journal is flushed to the disk every 100 ms while
// moves are recorded, on a thread of its own so the moves never wait for the disk,
// and at the end: a power cut loses about the last 100 ms at most. A journal that
// cannot be written never stops the run: it stops recording, says so in the
// journal where it still can, and FailureMessage() says so to the user.
class RunJournal {
public:
    // `command` names the run ("rename", "sort"); the journal goes into `folder`.
    RunJournal(std::string command, std::string folder);
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;
    ~RunJournal();

    // Before a folder is made; FolderNotMade follows when the run did not make it
    // after all (it was there, or the system refused).
    void FolderStarting(const std::string& folder);
    void FolderNotMade();
    // Before a move: records it, with the identity of the file. Exactly one of
    // MoveMade and MoveNotMade follows; HiddenName may come between.
    void MoveStarting(const std::string& old_path, const std::string& new_path,
                      const std::optional<FileIdentity>& identity);
    // A hidden name the move in hand is about to give the file or its copy.
    void HiddenName(const std::string& path);
    // The file the move in hand moved, where it is not the one recorded (another
    // program replaced it a moment before): the record says so.
    void MovedFileWas(const FileIdentity& identity);
    void MoveMade();
    void MoveNotMade();
    // At the end of the run: begins putting the journal on the disk, unlocking and
    // closing it on a thread of its own, so that the run's last work (the names it
    // remembers) goes on meanwhile. Finish waits for it.
    void BeginFinishing();
    // Puts the journal on the disk, unlocks and closes it, at the end of the run.
    void Finish();

    // The journal's path, once it is written; empty before.
    const std::string& Path() const noexcept { return path_; }
    // Whether the journal missed a move, so that this run cannot be undone; and
    // why (empty where there was no folder to keep it in).
    bool Failed() const noexcept { return failed_; }
    const std::string& FailureReason() const noexcept { return failure_; }

private:
    bool Ready();
    bool Open();
    // After each record: where it could not be stored, the journal stops recording.
    void Check(int error);
    void Fail(const std::string& reason);
    void LeaveUnrecordedMark(const std::string& stem);
    void RemoveFoldersMade();
    void StopFlushing();

    std::string command_;
    std::string folder_;
    std::string path_;
    bool failed_ = false;
    std::string failure_;
    std::unique_ptr<RecordFile> file_;
    std::unique_ptr<JournalWriter> writer_;
    std::unique_ptr<BackgroundFlush> flush_;
    std::vector<std::string> folders_made_;
    std::string pending_folder_;
    std::string pending_old_;  // the move between MoveStarting and MoveMade
    std::string pending_new_;
    std::size_t pending_mark_ = 0;
    bool pending_ = false;
    int moves_made_ = 0;
    std::thread closing_;  // between BeginFinishing and Finish
    int close_error_ = 0;  // what closing_ met
};

}  // namespace musictidy
