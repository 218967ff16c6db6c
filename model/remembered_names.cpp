#include "model/remembered_names.h"

#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "platform/command_error.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "text/name_key.h"

namespace musictidy {

namespace {

constexpr std::string_view kHeading =
    "# musictidy: English names for Japanese file names and artists, one a line:\n"
    "# the Japanese name, a tab, the English name. Suggestions look here first; a\n"
    "# Rename or Sort adds the names it ran with. Edit or delete lines as you like.\n";

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string_view TrimmedLine(std::string_view text) {
    const auto first = text.find_first_not_of(" \r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

// A leading track number and what follows it: "01 さくら" is "01 " and "さくら".
std::pair<std::string_view, std::string_view> TrackNumberAndName(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    if (at == 0) {
        return {{}, text};
    }
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '.' || text[at] == '-' || text[at] == '_')) {
        ++at;
    }
    return at == text.size() ? std::pair{std::string_view(), text}
                             : std::pair{text.substr(0, at), text.substr(at)};
}

// The pair as kept: one track number in front of both is left out.
std::pair<std::string, std::string> Kept(std::string_view japanese, std::string_view english) {
    const auto [number, name] = TrackNumberAndName(japanese);
    if (!number.empty() && english.starts_with(number)) {
        return {std::string(name), std::string(TrimmedLine(english.substr(number.size())))};
    }
    return {std::string(japanese), std::string(english)};
}

struct Line {
    std::string text;
    std::string key;  // empty for a note
};

std::vector<Line> Lines(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::vector<Line> lines;
    while (!bytes.empty()) {
        auto end = bytes.find('\n');
        end = end == std::string_view::npos ? bytes.size() : end;
        const std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        const auto tab = text.find('\t');
        Line line{std::string(text), {}};
        if (!TrimmedLine(text).starts_with('#') && tab != std::string_view::npos) {
            line.key = NameKey(TrimmedLine(text.substr(0, tab)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

RememberedNames RememberedNames::Load(const std::string& path) {
    RememberedNames names;
    const FileReadResult read = path.empty() ? FileReadResult{{}, ENOENT} : ReadWholeFile(path);
    if (!read.ok()) {
        return names;
    }
    for (const Line& line : Lines(read.bytes)) {
        if (line.key.empty()) {
            continue;
        }
        const std::string_view english =
            TrimmedLine(std::string_view(line.text).substr(line.text.find('\t') + 1));
        if (!english.empty()) {
            names.english_[line.key] = std::string(english);
        }
    }
    return names;
}

std::optional<std::string> RememberedNames::Find(std::string_view japanese) const {
    if (english_.empty()) {
        return std::nullopt;
    }
    if (const auto whole = english_.find(NameKey(japanese)); whole != english_.end()) {
        return whole->second;
    }
    const auto [number, name] = TrackNumberAndName(japanese);
    if (!number.empty()) {
        if (const auto found = english_.find(NameKey(name)); found != english_.end()) {
            return std::string(number) + found->second;
        }
    }
    return std::nullopt;
}

std::string RememberNames(const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& pairs) {
    if (path.empty()) {
        return SystemErrorText(ENOENT);
    }
    std::unordered_map<std::string, std::string> changes;
    std::vector<std::string> order;
    for (const auto& [japanese, english] : pairs) {
        const auto [name, kept] = Kept(TrimmedLine(japanese), TrimmedLine(english));
        if (IsAscii(name) || kept.empty() || !IsAscii(kept) || kept == name ||
            name.find_first_of("\t\r\n") != std::string::npos ||
            kept.find_first_of("\t\r\n") != std::string::npos) {
            continue;
        }
        const std::string key = NameKey(name);
        if (changes.find(key) == changes.end()) {
            order.push_back(key);
        }
        changes[key] = name + "\t" + kept;
    }
    if (changes.empty()) {
        return {};
    }
    try {
        CreateFolders(std::string(FolderPartOf(path)));
    } catch (const CommandError& error) {
        return error.Message();
    }
    // Read, changed and replaced under the lock: another program ending a run at the
    // same moment waits, then adds its names to these rather than writing over them.
    const FileLock lock(path + ".lock");
    // No file yet is a file of no names.
    const FileReadResult read = ReadWholeFile(path);
    if (!read.ok() && EntryExists(path)) {
        return SystemErrorText(read.error) + " [" + path + "]";
    }
    std::vector<Line> lines = read.ok() ? Lines(read.bytes) : std::vector<Line>{};
    std::string bytes = read.ok() ? std::string() : std::string(kHeading);
    // A name changed in its first line; a later line of the same name, which would
    // win when the file is read, goes.
    std::unordered_set<std::string> changed;
    for (Line& line : lines) {
        if (const auto change = changes.find(line.key);
            !line.key.empty() && change != changes.end()) {
            line.text = change->second;
            changes.erase(change);
            changed.insert(line.key);
        } else if (!line.key.empty() && changed.contains(line.key)) {
            continue;
        }
        bytes += line.text + "\n";
    }
    for (const std::string& key : order) {
        if (const auto change = changes.find(key); change != changes.end()) {
            bytes += change->second + "\n";
        }
    }
    const FileWriteResult written = WriteFileAtomically(path, bytes);
    return written.ok() ? std::string() : SystemErrorText(written.error) + " [" + path + "]";
}

}  // namespace musictidy
