/*
 * Moves one file on Windows without ever replacing what is at the target. Both paths are checked
 * for forbidden characters and made absolute, the source is optionally checked to be no folder,
 * then a plain MoveFileExW rename is tried. When that reports another volume, or a seam asks for
 * it, the file is copied under a fresh temporary name in the target's folder, flushed, renamed
 * onto the target, and only then is the source deleted. Every system error becomes a CommandError
 * naming the path it concerns, and kSourceInUse is returned only when a MoveWatch was given.
 */
#ifdef _WIN32

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/temporary_name.h"
#include "platform/windows_path.h"

namespace musictidy {

namespace {

// Every failure carries the text, then CR LF, then the path in brackets.
[[noreturn]] void Fail(const std::string& text, const std::string& path) {
    throw CommandError(text + "\r\n[" + path + "]");
}

[[noreturn]] void FailSystem(DWORD error, const std::string& path) {
    Fail(SystemErrorText(static_cast<int>(error)), path);
}

[[noreturn]] void FailSourceMissing(const std::string& source) {
    Fail("指定されたファイルが見つかりません ", source);
}

[[noreturn]] void FailTargetExists(const std::string& target) {
    Fail("指定されたファイルは既に存在します", target);
}

std::wstring Wide(const std::string& path) {
    return PathFromUtf8(path).native();
}

// Wildcards are refused along with the characters never allowed in a path, so a name such as
// "a*.mp3" fails before any system call.
bool HoldsInvalidMoveCharacter(std::string_view path) {
    return HoldsInvalidPathCharacter(path) || path.find_first_of("*?") != std::string_view::npos;
}

// Characters are checked before the colon rule, so a path failing both reports its invalid
// character with the path; the colon error carries no path.
std::string MakeAbsolute(const std::string& path) {
    if (HoldsInvalidMoveCharacter(path)) {
        Fail("パスに無効な文字が含まれています", path);
    }
    if (HoldsMisplacedColon(path)) {
        throw CommandError("パスの形式がサポートされていません");
    }
    return AbsolutePath(path);
}

// Finds which part of the move is missing, for an operation that found no file or path.
[[noreturn]] void FailMissingPart(DWORD error, const std::string& source,
                                  const std::string& target) {
    // The order decides which path is named: a missing source folder first, then a missing source
    // file, then a missing target folder; when all are there the system's own text is reported
    // against the source.
    if (!FolderExists(std::string(FolderOf(source)))) {
        Fail("指定されたパスが見つかりません", source);
    }
    if (!FileExists(source)) {
        FailSourceMissing(source);
    }
    if (!FolderExists(std::string(FolderOf(target)))) {
        Fail("指定されたパスが見つかりません", target);
    }
    FailSystem(error, source);
}

[[noreturn]] void FailMove(DWORD error, const std::string& source, const std::string& target) {
    // Either code can mean an occupied name, so both are reported as an existing target.
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        FailTargetExists(target);
    }
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        FailMissingPart(error, source, target);
    }
    FailSystem(error, source);
}

// The checks before the move: the source must be a file. Whether the target is free
// is left to the move itself, which refuses atomically.
void CheckBeforeMove(const std::string& source, const std::string& target) {
    // A missing source goes to FailMove, which for not-found codes works out which part is
    // missing.
    const std::uint32_t attributes = AttributesFollowingLinks(source);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        FailMove(GetLastError(), source, target);
    }
    // A folder is reported as a missing file, the same as no source at all.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        FailSourceMissing(source);
    }
}

// The copy under its hidden name, removed unless it was published.
class HiddenCopy {
public:
    HiddenCopy() = default;
    HiddenCopy(const HiddenCopy&) = delete;
    HiddenCopy& operator=(const HiddenCopy&) = delete;
    // DeleteFileW refuses a read-only file, so the attributes are reset first; a copy that kept
    // the source's read-only bit is still removed.
    ~HiddenCopy() {
        if (!path_.empty()) {
            const std::wstring wide = Wide(path_);
            SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(wide.c_str());
        }
    }
    void Own(std::string path) { path_ = std::move(path); }
    const std::string& Path() const { return path_; }
    // Called once the copy is published under the target's name, so the destructor deletes nothing
    // more.
    void Release() { path_.clear(); }

private:
    std::string path_;
};

// Shared with the copy callback through CopyFileExW's data pointer: chunk_number counts finished
// chunks, and injected_error holds the seam's errno once it cancels.
struct CopyProgress {
    const FileMoveSeams* seams;
    int chunk_number = 0;
    DWORD injected_error = 0;
};

DWORD CALLBACK OnChunkCopied(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD,
                             DWORD reason, HANDLE, HANDLE, LPVOID data) {
    auto* progress = static_cast<CopyProgress*>(data);
    // Only finished chunks count as writes; the pre-increment numbers the first one 1.
    if (reason == CALLBACK_CHUNK_FINISHED && progress->seams != nullptr &&
        progress->seams->write_error) {
        const int injected = progress->seams->write_error(++progress->chunk_number);
        if (injected != 0) {
            progress->injected_error = static_cast<DWORD>(injected);
            // Cancelling makes CopyFileExW fail; CopyHidden then reports the injected code instead
            // of the one the cancel produced.
            return PROGRESS_CANCEL;
        }
    }
    return PROGRESS_CONTINUE;
}

// Copies the source under a hidden name in the target's folder (never replacing
// anything there) and flushes it to the disk. Returns 0 or the system's error.
DWORD CopyHidden(const std::string& source, const std::string& folder, HiddenCopy& copy,
                 const FileMoveSeams* seams, const MoveWatch* watch) {
    const std::wstring wide_source = Wide(source);
    // Each attempt draws a new temporary name; when all 100 names are taken, the copy gives up
    // with ERROR_FILE_EXISTS.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = AppendToFolder(folder, TemporaryFileName());
        // The journal hears of the name before CopyFileExW creates it, so a kill during the copy
        // leaves a name already recorded.
        if (watch != nullptr && watch->before_hidden_name) {
            watch->before_hidden_name(hidden);
        }
        CopyProgress progress{seams};
        // COPY_FILE_FAIL_IF_EXISTS keeps the copy from overwriting a file that already holds the
        // drawn name.
        if (CopyFileExW(wide_source.c_str(), Wide(hidden).c_str(), OnChunkCopied, &progress,
                        nullptr, COPY_FILE_FAIL_IF_EXISTS) != 0) {
            copy.Own(hidden);
            break;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            continue;  // someone else's file: another name
        }
        copy.Own(hidden);  // a failed copy may have left part of itself behind
        return progress.injected_error != 0 ? progress.injected_error : error;
    }
    if (copy.Path().empty()) {
        return ERROR_FILE_EXISTS;
    }
    // The copy keeps the source's attributes; a read-only copy is flushed writable.
    const std::wstring wide_copy = Wide(copy.Path());
    const DWORD attributes = GetFileAttributesW(wide_copy.c_str());
    const bool read_only =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (read_only) {
        SetFileAttributesW(wide_copy.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
    // Opening for writing needs the read-only bit cleared, which is why it was removed just above.
    const HANDLE handle = CreateFileW(wide_copy.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD error = 0;
    if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
    } else {
        // The data is flushed to the disk before the rename publishes it under the target's name.
        if (FlushFileBuffers(handle) == 0) {
            error = GetLastError();
        }
        CloseHandle(handle);
    }
    // The original attributes come back only after a successful flush; on any failure the caller
    // throws and HiddenCopy deletes the copy.
    if (read_only && error == 0 && SetFileAttributesW(wide_copy.c_str(), attributes) == 0) {
        error = GetLastError();
    }
    return error;
}

// Across volumes: a complete copy appears under the target's name at once, or not
// at all; the source goes only after that.
bool HeldByAnotherProgram(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

MoveResult CopyThenDelete(const std::string& source, const std::string& target,
                          const FileMoveSeams* seams, const MoveWatch* watch) {
    HiddenCopy copy;
    if (const DWORD error = CopyHidden(source, std::string(FolderOf(target)), copy, seams, watch);
        error != 0) {
        // Only the journaled overload turns a held source into an answer; without a watch it
        // throws like any other error.
        if (watch != nullptr && HeldByAnotherProgram(error)) {
            return MoveResult::kSourceInUse;
        }
        FailMove(error, source, target);
    }
    // The hidden copy sits in the target's folder, so this is a rename within one volume; without
    // MOVEFILE_REPLACE_EXISTING it refuses an occupied target, which FailMove reports as existing,
    // and the copy's destructor removes it.
    if (MoveFileExW(Wide(copy.Path()).c_str(), Wide(target).c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
        FailMove(GetLastError(), source, target);
    }
    copy.Release();
    if (DeleteFileW(Wide(source).c_str()) == 0) {
        // The source stays: the copy goes again, so that no file is left twice.
        const DWORD error = GetLastError();
        const std::wstring wide_target = Wide(target);
        // The target now is the copy just published; clearing its attributes lets a read-only copy
        // be deleted too.
        SetFileAttributesW(wide_target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(wide_target.c_str());
        if (watch != nullptr && HeldByAnotherProgram(error)) {
            return MoveResult::kSourceInUse;
        }
        FailSystem(error, source);
    }
    return MoveResult::kCopied;
}

MoveResult Move(const std::string& source, const std::string& target, const FileMoveSeams* seams,
                bool check_source, const MoveWatch* watch = nullptr) {
    // Both paths are made absolute before any check, so every error names the absolute path.
    const std::string absolute_source = MakeAbsolute(source);
    const std::string absolute_target = MakeAbsolute(target);
    if (check_source) {
        CheckBeforeMove(absolute_source, absolute_target);
    }
    // The seam runs after the checks and before any move, where a test can make a target appear or
    // the source vanish.
    if (seams != nullptr && seams->after_checks) {
        seams->after_checks();
    }
    if (seams == nullptr || !seams->copy_as_if_across_devices) {
        // Without MOVEFILE_REPLACE_EXISTING the rename fails rather than replace.
        if (MoveFileExW(Wide(absolute_source).c_str(), Wide(absolute_target).c_str(), 0) != 0) {
            return MoveResult::kMoved;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
            return MoveResult::kTargetExists;
        }
        if (watch != nullptr && HeldByAnotherProgram(error)) {
            return MoveResult::kSourceInUse;
        }
        // Only ERROR_NOT_SAME_DEVICE falls through to copying; every other failure throws.
        if (error != ERROR_NOT_SAME_DEVICE) {
            FailMove(error, absolute_source, absolute_target);
        }
    }
    // This spares a whole copy when the target is already taken; the publishing rename still
    // refuses a target that appears later.
    if (GetFileAttributesW(Wide(absolute_target).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return MoveResult::kTargetExists;
    }
    return CopyThenDelete(absolute_source, absolute_target, seams, watch);
}

}  // namespace

void MoveFileNoReplace(const std::string& source, const std::string& target,
                       const FileMoveSeams* seams) {
    // Only here does an occupied target become an error; kSourceInUse cannot come back, since no
    // watch is passed.
    if (Move(source, target, seams, true) == MoveResult::kTargetExists) {
        FailTargetExists(MakeAbsolute(target));
    }
}

MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const FileMoveSeams* seams) {
    return Move(source, target, seams, false);
}

MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const MoveWatch& watch) {
    return Move(source, target, nullptr, false, &watch);
}

}  // namespace musictidy

#endif
