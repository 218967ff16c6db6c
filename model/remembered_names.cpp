#include "model/remembered_names.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <unordered_set>

#include "platform/command_error.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "text/ascii_text.h"
#include "text/name_key.h"

namespace musictidy {

namespace {

constexpr std::string_view kHeading =
    "# musictidy: English names for Japanese file names and artists, one a line:\n"
    "# the Japanese name, a tab, the English name. Suggestions look here first; a\n"
    "# Rename or Sort adds the names it ran with. Edit or delete lines as you like.\n";

// Every line of the file and every name of a run passes these: byte loops, where the
// library's find_first_of looks for each of its characters in turn.
std::string_view TrimmedLine(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A tab, a line break or a path separator.
bool HoldsSeparator(std::string_view text) {
    for (const char c : text) {
        if (c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '\\') {
            return true;
        }
    }
    return false;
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

// A track number in front of a name, as a file name has it: digits and a separator
// ("01 さくら", "12 - Sakura", "3.Michi"); digits that are part of the name (1000年,
// 2 Become 1) are kept.
std::pair<std::string_view, std::string_view> SeparatedTrackNumber(std::string_view text) {
    const auto [number, name] = TrackNumberAndName(text);
    const char after = number.empty() ? '\0' : number.back();
    if (after == ' ' || after == '.' || after == '-' || after == '_') {
        return {number, name};
    }
    return {{}, text};
}

// The most pairs the file keeps: past it, the earliest lines a run did not use go.
constexpr std::size_t kMostPairs = 5000;

// The pair as kept: without the track numbers in front of either side (the English
// one may carry a number the Japanese lacks, "09 道" "Hikari"); nothing when it is
// no correction to keep: ASCII or blank Japanese, English that is not ASCII, the
// same text, a line break, or a path separator in either (a slash in a typed name,
// "Tong/Poo", would make a folder of it).
std::optional<std::pair<std::string, std::string>> Kept(std::string_view japanese,
                                                        std::string_view english) {
    const std::string_view name = TrimmedLine(SeparatedTrackNumber(japanese).second);
    const std::string_view kept = TrimmedLine(SeparatedTrackNumber(english).second);
    if (name.empty() || IsAscii(name) || kept.empty() || !IsAscii(kept) || kept == name ||
        HoldsSeparator(name) || HoldsSeparator(kept)) {
        return std::nullopt;
    }
    return std::pair{std::string(name), std::string(kept)};
}

// A line of the file: its text where it was read, or where this run wrote it.
struct Line {
    std::string_view text;
    std::string key;       // empty for a note
    bool changed = false;  // a name this run used
    bool dropped = false;  // past the bound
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
        Line line{text, {}, false, false};
        if (!TrimmedLine(text).starts_with('#') && tab != std::string_view::npos) {
            line.key = NameKey(TrimmedLine(text.substr(0, tab)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A pair line as the rules keep it, rewritten (into `rewritten`) where they keep it
// otherwise; false when they keep nothing of it.
bool Tidied(Line& line, std::deque<std::string>& rewritten) {
    const auto tab = line.text.find('\t');
    const auto pair =
        Kept(TrimmedLine(line.text.substr(0, tab)), TrimmedLine(line.text.substr(tab + 1)));
    if (!pair) {
        return false;
    }
    std::string tidy = pair->first;
    tidy.append("\t").append(pair->second);
    if (tidy != TrimmedLine(line.text)) {
        line.text = rewritten.emplace_back(std::move(tidy));
        line.key = NameKey(pair->first);
    }
    return true;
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
        const std::string_view english = TrimmedLine(line.text.substr(line.text.find('\t') + 1));
        if (!english.empty() && english.find_first_of("/\\") == std::string_view::npos) {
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
    // This run's pairs by key, its line each, in the order the run first used them.
    struct Change {
        std::string line;
        bool written = false;
    };
    std::unordered_map<std::string, Change> changes;
    changes.reserve(pairs.size());
    std::vector<const std::string*> order;
    for (const auto& [japanese, english] : pairs) {
        const auto pair = Kept(TrimmedLine(japanese), TrimmedLine(english));
        if (!pair) {
            continue;
        }
        const auto& [name, kept] = *pair;
        auto [change, added] = changes.try_emplace(NameKey(name));
        if (added) {
            order.push_back(&change->first);
        }
        change->second.line.assign(name).append("\t").append(kept);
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
    lines.reserve(lines.size() + order.size());
    for (const std::string* key : order) {
        lines.push_back({{}, *key, false, false});
    }
    // A name changed in its first line; a later line of the same name, which would
    // win when the file is read, goes. Lines written before these rules (with a
    // track number, a slash) are kept as the rules keep them.
    std::unordered_set<std::string_view> seen;  // of the lines this run did not change
    std::deque<std::string> rewritten;
    std::vector<Line*> kept;
    kept.reserve(lines.size());
    std::size_t pairs_kept = 0;
    for (Line& line : lines) {
        if (!line.key.empty()) {
            auto change = changes.find(line.key);
            if (change == changes.end()) {
                if (!Tidied(line, rewritten)) {
                    continue;
                }
                change = changes.find(line.key);  // its key as the rules keep it
            }
            if (change != changes.end()) {
                if (change->second.written) {
                    continue;
                }
                line.text = change->second.line;
                line.changed = true;
                change->second.written = true;
            } else if (!seen.insert(line.key).second) {
                continue;
            }
            ++pairs_kept;
        }
        kept.push_back(&line);
    }
    // Past the bound, the earliest pairs this run did not use go first.
    for (auto line = kept.begin(); pairs_kept > kMostPairs && line != kept.end(); ++line) {
        if (!(*line)->key.empty() && !(*line)->changed) {
            (*line)->dropped = true;
            --pairs_kept;
        }
    }
    std::string bytes = read.ok() ? std::string() : std::string(kHeading);
    for (const Line* line : kept) {
        if (!line->dropped) {
            bytes.append(line->text).push_back('\n');
        }
    }
    const FileWriteResult written = WriteFileAtomically(path, bytes);
    return written.ok() ? std::string() : SystemErrorText(written.error) + " [" + path + "]";
}

}  // namespace musictidy
