#pragma once

// Every regular file below a folder with its size and a hash of its bytes, so a
// test can show that nothing was lost, nothing overwritten and no partial file
// left, also for trees too big to keep in memory. Sent from a child as text.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fresh_stat.h"

#include "platform/path_text.h"

namespace musictidy::testing {

struct Fingerprint {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    friend auto operator<=>(const Fingerprint&, const Fingerprint&) = default;
};

// Relative path (UTF-8) -> fingerprint.
using FileHashes = std::map<std::string, Fingerprint>;

inline Fingerprint FingerprintOf(std::string_view bytes,
                                 Fingerprint so_far = {0, 14695981039346656037ULL}) {
    for (const char c : bytes) {
        so_far.hash = (so_far.hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    so_far.size += bytes.size();
    return so_far;
}

// The bytes the file system holds: on a FUSE stick the kernel may still have the
// size another spelling of the path had a moment ago, so the file's attributes are
// asked of the file system itself before it is read.
inline Fingerprint FingerprintOfFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot read " + path.string());
    }
    struct stat fresh {};
    FreshStat(fd, "", fresh, AT_EMPTY_PATH);
    Fingerprint print = FingerprintOf("");
    std::vector<char> buffer(1 << 16);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        print =
            FingerprintOf(std::string_view(buffer.data(), static_cast<std::size_t>(got)), print);
    }
    ::close(fd);
    return print;
}

inline FileHashes HashTree(const std::filesystem::path& root) {
    FileHashes hashes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            hashes[Utf8FromPath(entry.path().lexically_relative(root))] =
                FingerprintOfFile(entry.path());
        }
    }
    return hashes;
}

// Length-prefixed fields, so any bytes survive the trip through a pipe.
class FieldWriter {
public:
    FieldWriter& Add(std::string_view field) {
        text_ += std::to_string(field.size());
        text_ += ':';
        text_.append(field);
        return *this;
    }
    FieldWriter& Add(const FileHashes& hashes) {
        Add(std::to_string(hashes.size()));
        for (const auto& [path, print] : hashes) {
            Add(path).Add(std::to_string(print.size)).Add(std::to_string(print.hash));
        }
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}
    std::string Next() {
        const auto colon = text_.find(':', position_);
        if (colon == std::string_view::npos) {
            throw std::runtime_error("not a field list: " + std::string(text_));
        }
        const std::size_t size =
            std::stoull(std::string(text_.substr(position_, colon - position_)));
        position_ = colon + 1 + size;
        return std::string(text_.substr(colon + 1, size));
    }
    FileHashes NextHashes() {
        FileHashes hashes;
        const std::size_t count = std::stoull(Next());
        for (std::size_t i = 0; i < count; ++i) {
            std::string path = Next();
            const std::uint64_t size = std::stoull(Next());
            const std::uint64_t hash = std::stoull(Next());
            hashes[std::move(path)] = {size, hash};
        }
        return hashes;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// What the tree should hold after a command: the files before, with these moved,
// these copied (both stay), these written by someone else meanwhile.
struct ExpectedChanges {
    std::vector<std::pair<std::string, std::string>> moved;
    std::vector<std::pair<std::string, std::string>> copied;
    std::map<std::string, std::string> written_by_others;  // path -> bytes
    std::set<std::string> deleted_by_others;
    std::set<std::string> new_files;  // written by the command itself, any bytes
};

// Each way `after` differs from `before` + `changes`, in words: lost files,
// overwritten ones, partial copies and temporary files left behind.
inline std::vector<std::string> TreeProblems(const FileHashes& before, const FileHashes& after,
                                             const ExpectedChanges& changes) {
    FileHashes expected = before;
    for (const auto& [from, to] : changes.moved) {
        expected[to] = before.at(from);
        expected.erase(from);
    }
    for (const auto& [from, to] : changes.copied) {
        expected[to] = before.at(from);
    }
    for (const auto& [path, bytes] : changes.written_by_others) {
        expected[path] = FingerprintOf(bytes);
    }
    for (const auto& path : changes.deleted_by_others) {
        expected.erase(path);
    }
    for (const auto& path : changes.new_files) {
        expected.erase(path);
    }
    std::set<Fingerprint> known;
    for (const auto& [path, print] : before) {
        known.insert(print);
    }
    std::vector<std::string> problems;
    for (const auto& [path, print] : expected) {
        const auto found = after.find(path);
        if (found == after.end()) {
            problems.push_back("lost or not where expected: " + path);
        } else if (found->second != print) {
            problems.push_back((before.contains(path) && before.at(path) == found->second
                                    ? "left unchanged, expected other bytes: "
                                : before.contains(path) ? "overwritten: "
                                                        : "wrong bytes: ") +
                               path);
        }
    }
    for (const auto& [path, print] : after) {
        if (expected.contains(path) || changes.new_files.contains(path)) {
            continue;
        }
        if (path.find(".musictidy-") != std::string::npos) {
            problems.push_back("temporary file left: " + path);
        } else if (!known.contains(print)) {
            problems.push_back("partial or foreign file: " + path);
        } else {
            problems.push_back("unexpected copy: " + path);
        }
    }
    for (const auto& path : changes.new_files) {
        if (!after.contains(path)) {
            problems.push_back("not written: " + path);
        }
    }
    return problems;
}

}  // namespace musictidy::testing
