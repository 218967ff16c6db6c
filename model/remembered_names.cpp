#include "model/remembered_names.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>

#include "model/name_key_table.h"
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

// A pair as kept: its Japanese and its English, views of the text it came from.
struct Pair {
    std::string_view japanese;
    std::string_view english;
};

// The pair as kept: without the track numbers in front of either side (the English
// one may carry a number the Japanese lacks, "09 道" "Hikari"); nothing when it is
// no correction to keep: ASCII or blank Japanese, English that is not ASCII, the
// same text, a line break, or a path separator in either (a slash in a typed name,
// "Tong/Poo", would make a folder of it).
std::optional<Pair> Kept(std::string_view japanese, std::string_view english) {
    const std::string_view name = TrimmedLine(SeparatedTrackNumber(japanese).second);
    const std::string_view kept = TrimmedLine(SeparatedTrackNumber(english).second);
    if (name.empty() || IsAscii(name) || kept.empty() || !IsAscii(kept) || kept == name ||
        HoldsSeparator(name) || HoldsSeparator(kept)) {
        return std::nullopt;
    }
    return Pair{name, kept};
}

constexpr std::uint32_t kNote = UINT32_MAX;  // a line that is no pair

// A line of the file: its text where it was read, and the number of its name's key.
struct Line {
    std::string_view text;
    std::uint32_t key = kNote;
    bool dropped = false;  // a later line of its name, a run's change or the bound wins
};

// Each line of the file's text, a byte-order mark left out, given to `visit` with
// its Japanese and English (trimmed) where it is a pair: a line with a tab, no note.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit visit) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    while (!bytes.empty()) {
        auto end = bytes.find('\n');
        end = end == std::string_view::npos ? bytes.size() : end;
        const std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        const auto tab = text.find('\t');
        if (TrimmedLine(text).starts_with('#') || tab == std::string_view::npos) {
            visit(text, std::optional<Pair>());
        } else {
            visit(text, std::optional<Pair>(
                            {TrimmedLine(text.substr(0, tab)), TrimmedLine(text.substr(tab + 1))}));
        }
    }
}

// The lines of the file, a pair line as the rules keep it (rewritten into `rewritten`
// where they keep it otherwise, dropped where they keep nothing of it).
std::vector<Line> Lines(std::string_view bytes, NameKeyTable& keys,
                        std::deque<std::string>& rewritten) {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    ForEachLine(bytes, [&](std::string_view text, const std::optional<Pair>& written) {
        if (!written) {
            lines.push_back({text});
            return;
        }
        const auto pair = Kept(written->japanese, written->english);
        if (!pair) {
            return;
        }
        // Kept as it is where the pair is the whole line, one tab between.
        Line line{text};
        const std::string_view trimmed = TrimmedLine(text);
        if (pair->japanese.data() != trimmed.data() ||
            pair->english.data() + pair->english.size() != trimmed.data() + trimmed.size() ||
            trimmed.size() != pair->japanese.size() + 1 + pair->english.size()) {
            std::string tidy(pair->japanese);
            line.text = rewritten.emplace_back(tidy.append("\t").append(pair->english));
        }
        line.key = keys.Add(pair->japanese).first;
        lines.push_back(line);
    });
    return lines;
}

// The run's pairs by the number of their name's key (numbered from 0 in the order the
// run first used them); a later pair of a name wins.
std::vector<Pair> RunPairs(const std::vector<std::pair<std::string, std::string>>& pairs,
                           NameKeyTable& keys) {
    std::vector<Pair> run;
    run.reserve(pairs.size());
    for (const auto& [japanese, english] : pairs) {
        if (const auto pair = Kept(TrimmedLine(japanese), TrimmedLine(english))) {
            const auto [number, added] = keys.Add(pair->japanese);
            if (added) {
                run.push_back(*pair);
            } else {
                run[number] = *pair;
            }
        }
    }
    return run;
}

// The run's pairs merged into the file's lines: a name the run used is changed in its
// first line and its later lines go, a name only the file has keeps its last line
// (the one a read finds), and the run's other names are added at the end, in the
// order the run used them. How many pairs that keeps.
std::size_t Merged(std::vector<Line>& lines, std::size_t run_pairs, std::size_t keys) {
    std::vector<std::uint32_t> kept_line(keys, kNote);
    for (std::uint32_t at = 0; at < lines.size(); ++at) {
        const std::uint32_t key = lines[at].key;
        if (key != kNote && (key >= run_pairs || kept_line[key] == kNote)) {
            kept_line[key] = at;
        }
    }
    std::size_t pairs_kept = 0;
    for (std::uint32_t at = 0; at < lines.size(); ++at) {
        lines[at].dropped = lines[at].key != kNote && kept_line[lines[at].key] != at;
        pairs_kept += lines[at].key != kNote && !lines[at].dropped ? 1 : 0;
    }
    for (std::uint32_t key = 0; key < run_pairs; ++key) {
        if (kept_line[key] == kNote) {
            lines.push_back({{}, key});
            ++pairs_kept;
        }
    }
    return pairs_kept;
}

// The file's text: the heading given, then the lines kept, a run's pair as it used it.
std::string Text(const std::vector<Line>& lines, const std::vector<Pair>& run,
                 std::string_view heading) {
    std::string bytes(heading);
    bytes.reserve(heading.size() + lines.size() * 32);
    for (const Line& line : lines) {
        if (line.dropped) {
            continue;
        }
        if (line.key < run.size()) {
            bytes.append(run[line.key].japanese).append("\t").append(run[line.key].english);
        } else {
            bytes.append(line.text);
        }
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

RememberedNames RememberedNames::Load(const std::string& path) {
    RememberedNames names;
    const FileReadResult read = path.empty() ? FileReadResult{{}, ENOENT} : ReadWholeFile(path);
    if (!read.ok()) {
        return names;
    }
    ForEachLine(read.bytes, [&names](std::string_view, const std::optional<Pair>& pair) {
        if (!pair || pair->english.empty() ||
            pair->english.find_first_of("/\\") != std::string_view::npos) {
            return;
        }
        if (std::string key = NameKey(pair->japanese); !key.empty()) {
            names.english_[std::move(key)] = std::string(pair->english);
        }
    });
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
    // Every name's key numbered once: the run's first, then those only the file has.
    NameKeyTable keys(pairs.size() * 2);
    const std::vector<Pair> run = RunPairs(pairs, keys);
    if (run.empty()) {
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
    std::deque<std::string> rewritten;
    std::vector<Line> lines = read.ok() ? Lines(read.bytes, keys, rewritten) : std::vector<Line>{};
    const std::size_t pairs_kept = Merged(lines, run.size(), keys.Size());
    // Past the bound, the earliest pairs this run did not use go first.
    std::size_t past_bound = pairs_kept > kMostPairs ? pairs_kept - kMostPairs : 0;
    for (auto line = lines.begin(); past_bound > 0 && line != lines.end(); ++line) {
        if (line->key != kNote && line->key >= run.size() && !line->dropped) {
            line->dropped = true;
            --past_bound;
        }
    }
    const std::string bytes = Text(lines, run, read.ok() ? std::string_view() : kHeading);
    if (read.ok() && bytes == read.bytes) {
        return {};  // nothing new: the file stays as it is
    }
    const FileWriteResult written = WriteFileAtomically(path, bytes);
    return written.ok() ? std::string() : SystemErrorText(written.error) + " [" + path + "]";
}

}  // namespace musictidy
