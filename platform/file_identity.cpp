/*
 * Turns what the system reports about a path into a FileIdentity, compares two identities, and
 * writes an identity as one line of text and reads it back. SameFile and the text helpers serve
 * both platforms. The POSIX part reads stat and lstat results through FreshStat and FreshLstat,
 * and uses statfs to decide whether SameFile may compare file numbers. AppendFileIdentityText and
 * FileIdentityFromText mirror each other: the same four numbers, in the same order, with one space
 * between them.
 */
#include "platform/file_identity.h"

#include <charconv>
#include <string_view>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include "platform/fresh_stat.h"
#include "platform/native_path.h"
#include "platform/path_rules.h"
#endif

namespace musictidy {

namespace {

// Rounds down to whole seconds, before 1970 as well: -1 ns gives (-1 - 1e9 + 1) / 1e9 = -1, where
// plain division would give 0 and put it in the same second as +1 ns.
std::int64_t WholeSeconds(std::int64_t ns) {
    constexpr std::int64_t kSecond = 1'000'000'000;
    return ns >= 0 ? ns / kSecond : (ns - kSecond + 1) / kSecond;
}

// Parses one number at the front of `text`, then exactly one space unless the text ends there, and
// moves `text` past both; a second space makes the next number fail.
template <typename Number>
bool ReadNumber(std::string_view& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty()) {
        if (text.front() != ' ') {
            return false;
        }
        text.remove_prefix(1);
    }
    return true;
}

}  // namespace

bool SameFile(const FileIdentity& recorded, const FileIdentity& found, bool numbers_kept) {
    if (recorded.size != found.size ||
        WholeSeconds(recorded.modified_ns) != WholeSeconds(found.modified_ns)) {
        return false;
    }
    // Size and seconds agree at this point, so file numbers decide only on the same device of a
    // file system that keeps them; a number recorded on another device still counts as the same
    // file.
    return !numbers_kept || recorded.device != found.device || recorded.file == found.file;
}

std::string FileIdentityText(const FileIdentity& identity) {
    std::string text;
    AppendFileIdentityText(text, identity);
    return text;
}

void AppendFileIdentityText(std::string& out, const FileIdentity& identity) {
    // Each unsigned number takes at most 20 digits and a space, and the signed time takes at most
    // 20 characters with its sign: 83 bytes in all, so to_chars cannot run out of room.
    char buffer[4 * 21];
    char* end = buffer;
    for (const std::uint64_t number : {identity.device, identity.file, identity.size}) {
        end = std::to_chars(end, buffer + sizeof buffer, number).ptr;
        *end++ = ' ';
    }
    end = std::to_chars(end, buffer + sizeof buffer, identity.modified_ns).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::optional<FileIdentity> FileIdentityFromText(const std::string& text) {
    std::string_view rest = text;
    FileIdentity identity;
    if (!ReadNumber(rest, identity.device) || !ReadNumber(rest, identity.file) ||
        !ReadNumber(rest, identity.size) || !ReadNumber(rest, identity.modified_ns) ||
        !rest.empty()) {
        return std::nullopt;
    }
    return identity;
}

#ifndef _WIN32
// Windows: file_identity_win32.cpp.

namespace {

std::optional<FileIdentity> RegularFileIdentity(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Built from an lstat result, so a symbolic link is reported as a link and never followed to what
// it points at.
EntryAt EntryFrom(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        return {EntryAt::Kind::kLink, {}};
    }
    const std::optional<FileIdentity> identity = RegularFileIdentity(info);
    return identity ? EntryAt{EntryAt::Kind::kRegularFile, *identity}
                    : EntryAt{EntryAt::Kind::kOther, {}};
}

}  // namespace

EntryAt LookAtEntry(const std::string& path) {
    struct stat info {};
    if (HoldsInvalidPathCharacter(path) || FreshLstat(NativePath(path).c_str(), info) != 0) {
        return {};
    }
    return EntryFrom(info);
}

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
    struct stat info {};
    if (HoldsInvalidPathCharacter(path) || FreshStat(NativePath(path).c_str(), info) != 0) {
        return std::nullopt;
    }
    return RegularFileIdentity(info);
}

bool FileNumbersKept(const std::string& path) {
    struct statfs info {};
    if (statfs(NativePath(path).c_str(), &info) != 0) {
        // When the file system cannot be asked, numbers count as kept, so SameFile still compares
        // them.
        return true;
    }
    // The file systems' magic numbers (linux/magic.h).
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0x4d44UL:      // FAT (msdos, vfat)
        case 0x2011BAB0UL:  // exFAT
        case 0x65735546UL:  // FUSE (exfat-fuse, fusefat, ntfs-3g, sshfs)
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
        case 0x517BUL:      // SMB
            return false;
        default:
            return true;
    }
}

#endif

}  // namespace musictidy
