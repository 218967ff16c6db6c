#include "reorganise/run_journal.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/record_file.h"
#include "platform/step_hook.h"
#include "platform/system_error_text.h"
#include "platform/temporary_name.h"
#include "reorganise/background_flush.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_writer.h"
#ifdef _WIN32
#include "platform/windows_path.h"
#endif

namespace musictidy {

namespace {

constexpr auto kFlushInterval = std::chrono::milliseconds(100);

#ifdef _WIN32
constexpr int kNameTaken = 80;  // ERROR_FILE_EXISTS
#else
constexpr int kNameTaken = EEXIST;
#endif

bool IsAbsolute([[maybe_unused]] const std::string& path) {
#ifdef _WIN32
    return false;  // Windows' own rules decide ("C:a" is not)
#else
    return path.starts_with('/');
#endif
}

void AssignAbsolute(std::string& kept, const std::string& path) {
    if (IsAbsolute(path)) {
        kept.assign(path);
    } else {
        kept = AbsolutePath(path);
    }
}

void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(PathFromUtf8(path), ignored);
}

}  // namespace

RunJournal::RunJournal(std::string command, std::string folder)
    : command_(std::move(command)), folder_(std::move(folder)) {}

RunJournal::~RunJournal() {
    Finish();
}

void RunJournal::StopFlushing() {
    if (flush_) {
        flush_->Stop();
        if (flush_->Error() != 0 && failure_.empty()) {
            Fail(SystemErrorText(flush_->Error()) + "\r\n[" + path_ + "]");
        }
        flush_.reset();
    }
}

void RunJournal::BeginFinishing() {
    // A journal to remove, or one already failing, is finished at once by Finish.
    if (!file_ || closing_.joinable() || moves_made_ == 0 || !failure_.empty()) {
        return;
    }
    StopFlushing();
    writer_.reset();
    closing_ = std::thread([this] { close_error_ = file_->Close(); });
}

void RunJournal::Finish() {
    if (!file_) {
        return;
    }
    if (closing_.joinable()) {
        closing_.join();
        if (close_error_ != 0 && failure_.empty()) {
            Fail(SystemErrorText(close_error_) + "\r\n[" + path_ + "]");
        }
        file_.reset();
        return;
    }
    StopFlushing();
    if (moves_made_ == 0 && failure_.empty()) {
        // Every move it began was refused: there is nothing to undo, nor a folder
        // to leave behind. Removed while still locked, so no undo finds it meanwhile.
        RemoveFoldersMade();
        RemoveQuietly(path_);
        writer_.reset();
        file_->Close();
        file_.reset();
        path_.clear();
        return;
    }
    writer_.reset();
    if (const int error = file_->Close(); error != 0 && failure_.empty()) {
        Fail(SystemErrorText(error) + "\r\n[" + path_ + "]");
    }
    file_.reset();
}

bool RunJournal::Ready() {
    if (!failure_.empty()) {
        return false;
    }
    return file_ || (path_.empty() && Open());
}

void RunJournal::FolderStarting(const std::string& folder) {
    pending_folder_.clear();
    if (!Ready()) {
        return;
    }
    pending_folder_ = AbsolutePath(folder);
    pending_mark_ = writer_->Mark();
    Check(writer_->Folder(pending_folder_));
    folders_made_.push_back(pending_folder_);
    PassStep("folder recorded");
}

void RunJournal::FolderNotMade() {
    if (!pending_folder_.empty() && file_ && failure_.empty()) {
        writer_->RetractTo(pending_mark_);
        folders_made_.pop_back();
    }
    pending_folder_.clear();
}

void RunJournal::MoveStarting(const std::string& old_path, const std::string& new_path,
                              const std::optional<FileIdentity>& identity) {
    pending_ = false;
    if (!Ready()) {
        return;
    }
    // Assigned, not built anew: the strings keep their room from move to move.
    AssignAbsolute(pending_old_, old_path);
    AssignAbsolute(pending_new_, new_path);
    pending_mark_ = writer_->Mark();
    Check(writer_->Move(pending_old_, pending_new_, identity));
    pending_ = failure_.empty();
    PassStep("move recorded");
}

void RunJournal::MovedFileWas(const FileIdentity& identity) {
    if (!pending_ || !failure_.empty()) {
        return;
    }
    Check(writer_->MovedFile(identity));
}

void RunJournal::HiddenName(const std::string& path) {
    if (pending_ && failure_.empty()) {
        Check(writer_->HiddenName(AbsolutePath(path)));
        PassStep("hidden name recorded");
    }
}

void RunJournal::MoveMade() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    ++moves_made_;
    flush_->Written();
    if (flush_->Error() != 0) {
        Fail(SystemErrorText(flush_->Error()) + "\r\n[" + path_ + "]");
    }
}

void RunJournal::MoveNotMade() {
    if (pending_) {
        writer_->RetractTo(pending_mark_);
        pending_ = false;
    }
}

void RunJournal::RemoveFoldersMade() {
    // The deepest first; one that holds anything is never removed, and stays.
    for (auto folder = folders_made_.rbegin(); folder != folders_made_.rend(); ++folder) {
        RemoveEmptyFolder(*folder);
    }
    folders_made_.clear();
}

bool RunJournal::Open() {
    if (folder_.empty()) {
        failed_ = true;  // nowhere to keep it: no reason to add
        return false;
    }
    try {
        CreateFolders(folder_);
    } catch (const CommandError& error) {
        Fail(error.Message());
        return false;
    }
    const RunTimeTexts started = RunTimeNow();
    const std::string stem = AppendToFolder(folder_, started.sortable + "-" + command_);
    // Made under a hidden name, locked and begun there, then given its name: an undo
    // never finds it unlocked, nor without its first records.
    const std::string hidden = AppendToFolder(folder_, TemporaryFileName());
    auto file = std::make_unique<RecordFile>(hidden, RecordFile::Mode::kCreateNew);
    if (file->OpenError() != 0) {
        Fail(SystemErrorText(file->OpenError()) + "\r\n[" + hidden + "]");
        LeaveUnrecordedMark(stem);
        return false;
    }
    const int begun = JournalWriter(*file).Begin(command_, started.local);
    int error = begun;
    // Two runs in the same millisecond each get a name of their own.
    for (int attempt = 1; begun == 0 && attempt <= 100; ++attempt) {
        std::string path = stem;
        if (attempt > 1) {
            path.append("-").append(std::to_string(attempt));
        }
        path.append(kJournalSuffix);
        error = file->Publish(path);
        if (error == 0) {
            path_ = path;
            break;
        }
        if (error != kNameTaken) {
            break;
        }
    }
    if (path_.empty()) {
        file->Close();
        RemoveQuietly(hidden);
        Fail(SystemErrorText(error != 0 ? error : kNameTaken) + "\r\n[" + stem + "]");
        LeaveUnrecordedMark(stem);
        return false;
    }
    file_ = std::move(file);
    writer_ = std::make_unique<JournalWriter>(*file_);
    flush_ = std::make_unique<BackgroundFlush>([file = file_.get()] { return file->FlushToDisk(); },
                                               kFlushInterval);
    return true;
}

void RunJournal::Check(int error) {
    if (error != 0) {
        // Where the journal holds no more, its last record says so.
        writer_->Unrecorded(RunTimeNow().local);
        Fail(SystemErrorText(error) + "\r\n[" + path_ + "]");
    }
}

void RunJournal::Fail(const std::string& reason) {
    failed_ = true;
    failure_ = reason;
}

void RunJournal::LeaveUnrecordedMark(const std::string& stem) {
    // An empty file needs no room for data: on a full disk it may still be made.
    RecordFile mark(stem + std::string(kUnrecordedSuffix), RecordFile::Mode::kCreateNew);
}

}  // namespace musictidy
