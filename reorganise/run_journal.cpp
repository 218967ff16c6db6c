#include "reorganise/run_journal.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/append_only_file.h"
#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "reorganise/journal_format.h"
#ifdef _WIN32
#include "platform/windows_path.h"
#endif

namespace musictidy {

namespace {

// A flush puts the file system's other pending changes on the disk too (the
// moves themselves): at most ten a second keep it from slowing a run down.
constexpr auto kFlushInterval = std::chrono::milliseconds(100);

#ifdef _WIN32
constexpr int kNameTaken = 80;  // ERROR_FILE_EXISTS
#else
constexpr int kNameTaken = EEXIST;
#endif

// An undo may run from another folder: every path is kept absolute.
std::string AbsolutePath(const std::string& path) {
#ifdef _WIN32
    return AbsoluteWindowsPath(path);
#else
    if (path.starts_with('/')) {
        return path;
    }
    std::error_code error;
    const auto absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : Utf8FromPath(absolute);
#endif
}

std::string Record(std::string_view kind, const std::string& field) {
    return std::string(kind) + '\t' + EscapeJournalField(field) + '\n';
}

}  // namespace

RunJournal::RunJournal(std::string command, std::string folder)
    : command_(std::move(command)), folder_(std::move(folder)) {}

RunJournal::~RunJournal() {
    Finish();
}

void RunJournal::Finish() {
    if (file_) {
        if (const int error = file_->Close(); error != 0 && failure_.empty()) {
            Fail(SystemErrorText(error) + "\r\n[" + path_ + "]");
        }
        file_.reset();
    }
}

void RunJournal::FolderCreated(const std::string& folder) {
    if (!failure_.empty()) {
        return;
    }
    if (!file_) {
        waiting_folders_.push_back(AbsolutePath(folder));
        return;
    }
    Append(Record("folder", AbsolutePath(folder)));
}

void RunJournal::FileMoved(const std::string& old_path, const std::string& new_path) {
    if (!failure_.empty() || (!file_ && (!path_.empty() || !Open()))) {
        return;
    }
    Append("move\t" + EscapeJournalField(AbsolutePath(old_path)) + '\t' +
           EscapeJournalField(AbsolutePath(new_path)) + '\n');
    if (!failure_.empty()) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - last_flush_ >= kFlushInterval) {
        if (const int error = file_->FlushToDisk(); error != 0) {
            Fail(SystemErrorText(error) + "\r\n[" + path_ + "]");
            return;
        }
        last_flush_ = now;
    }
}

bool RunJournal::Open() {
    if (folder_.empty()) {
        Fail("記録するフォルダがありません (HOME も XDG_STATE_HOME もありません)");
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
    // Two runs in the same millisecond each get a name of their own: the file is
    // only ever made new, never opened when it exists.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::string path = stem;
        if (attempt > 1) {
            path.append("-").append(std::to_string(attempt));
        }
        path.append(kJournalSuffix);
        auto file = std::make_unique<AppendOnlyFile>(path, AppendOnlyFile::Mode::kCreateNew);
        if (file->OpenError() == kNameTaken) {
            continue;
        }
        if (file->OpenError() != 0) {
            Fail(SystemErrorText(file->OpenError()) + "\r\n[" + path + "]");
            return false;
        }
        file_ = std::move(file);
        path_ = path;
        break;
    }
    if (!file_) {
        Fail(SystemErrorText(kNameTaken) + "\r\n[" + stem + "]");
        return false;
    }
    last_flush_ = std::chrono::steady_clock::now();
    std::string head = std::string(kJournalFirstLine) + '\n' + Record("command", command_) +
                       Record("started", started.local);
    for (const std::string& folder : waiting_folders_) {
        head += Record("folder", folder);
    }
    waiting_folders_.clear();
    Append(head);
    return failure_.empty();
}

void RunJournal::Append(const std::string& record) {
    if (const int error = file_->Append(record); error != 0) {
        Fail(SystemErrorText(error) + "\r\n[" + path_ + "]");
    }
}

void RunJournal::Fail(const std::string& reason) {
    failure_ = "元に戻すための記録を書き込めませんでした。この実行は元に戻せません。\r\n" + reason;
}

void MarkJournalUndone(const std::string& journal_path) {
    AppendOnlyFile file(journal_path, AppendOnlyFile::Mode::kOpenExisting);
    int error = file.OpenError();
    if (error == 0) {
        error = file.Append(Record("undone", RunTimeNow().local));
    }
    if (error == 0) {
        error = file.Close();
    }
    if (error != 0) {
        throw CommandError(SystemErrorText(error) + "\r\n[" + journal_path + "]");
    }
}

}  // namespace musictidy
