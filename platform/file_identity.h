#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace musictidy {

// What tells one file from another at a place: the device and the file's number on
// it (POSIX: st_dev and st_ino; Windows: the volume serial number and the file
// index), its size and its modification time in nanoseconds since 1970.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at `path`, following symbolic links; nothing
// when no regular file is there.
std::optional<FileIdentity> RegularFileIdentity(const std::string& path);

// What is at a path itself, a symbolic link not followed: nothing, a regular file
// (with its identity), a symbolic link, or anything else (a folder, a device).
struct EntryAt {
    enum class Kind { kNone, kRegularFile, kLink, kOther };
    Kind kind = Kind::kNone;
    FileIdentity identity;  // of the regular file
};

// The entry at `path`, the last part of the path not followed.
EntryAt LookAtEntry(const std::string& path);

// Whether the file system that holds `path` keeps a file's number for as long as
// the file lives. FAT, exFAT, most FUSE file systems and SMB shares make numbers up
// as files are looked at, so another number there does not mean another file.
bool FileNumbersKept(const std::string& path);

// Whether `found` is the file that was `recorded`: the same size and modification
// time to the second (FAT keeps two seconds, others less), and the same file
// number unless numbers cannot be compared: another device (a stick plugged in
// again, a copy across file systems) or a file system that does not keep them.
bool SameFile(const FileIdentity& recorded, const FileIdentity& found, bool numbers_kept);

// "device file size modified_ns" in decimal, and back; nothing when the text is
// not of that form.
std::string FileIdentityText(const FileIdentity& identity);
void AppendFileIdentityText(std::string& out, const FileIdentity& identity);
std::optional<FileIdentity> FileIdentityFromText(const std::string& text);

}  // namespace musictidy
