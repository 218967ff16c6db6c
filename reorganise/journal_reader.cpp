#include "reorganise/journal_reader.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "reorganise/journal_format.h"

namespace musictidy {

namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

void ReadRecord(const std::vector<std::string_view>& fields, Journal& journal) {
    const std::string_view kind = fields[0];
    if (fields.size() < 2) {
        return;
    }
    if (kind == "command") {
        journal.command = UnescapeJournalField(fields[1]);
    } else if (kind == "started") {
        journal.started = UnescapeJournalField(fields[1]);
    } else if (kind == "undone") {
        journal.undone = UnescapeJournalField(fields[1]);
    } else if (kind == "folder") {
        journal.created_folders.push_back(UnescapeJournalField(fields[1]));
    } else if (kind == "move" && fields.size() >= 3) {
        journal.moves.push_back({UnescapeJournalField(fields[1]), UnescapeJournalField(fields[2])});
    }
}

// "20261215T123456.789Z-rename-2" sorts after "20261215T123456.789Z-rename".
std::string Stem(const std::string& name) {
    return name.substr(0, name.size() - kJournalSuffix.size());
}

}  // namespace

Journal ReadJournal(const std::string& path) {
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok()) {
        throw CommandError(SystemErrorText(file.error) + "\r\n[" + path + "]");
    }
    std::string_view text = file.bytes;
    const std::size_t first_end = text.find('\n');
    if (first_end == std::string_view::npos || text.substr(0, first_end) != kJournalFirstLine) {
        throw CommandError("not a musictidy journal: " + path);
    }
    Journal journal;
    journal.path = path;
    text.remove_prefix(first_end + 1);
    // Only whole lines: a record cut short by a crash has no line end yet.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        ReadRecord(SplitFields(text.substr(0, end)), journal);
        text.remove_prefix(end + 1);
    }
    return journal;
}

bool JournalNeverBegun(const std::string& path) {
    const std::string first_line = std::string(kJournalFirstLine) + '\n';
    // Only a file shorter than the first line is read: a run's journal can be large.
    std::error_code error;
    const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
    if (error || size >= first_line.size()) {
        return false;
    }
    const FileReadResult file = ReadWholeFile(path);
    return file.ok() && first_line.starts_with(file.bytes);
}

std::vector<std::string> JournalFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = Utf8FromPath(it->path().filename());
        if (name.size() > kJournalSuffix.size() && name.ends_with(kJournalSuffix) &&
            !name.starts_with('.')) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Stem(a) < Stem(b); });
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back(Utf8FromPath(PathFromUtf8(folder) / PathFromUtf8(name)));
    }
    return paths;
}

}  // namespace musictidy
