/*
 * Turns a journal file's bytes into a Journal. The first line picks the format; each LF-ended line
 * after it is split at tabs and handled by its kind, and ReadState carries which move the
 * following via and moved-file records belong to. Numbered undoing and back records mark moves
 * already read, and numbers out of range are passed over. Alongside, it lists a folder's journals
 * and marks oldest first, builds a Journal for a run that left only a mark, tells whether a
 * journal is held, and sums up where a run stands.
 */
#include "reorganise/journal_reader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/record_file.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "reorganise/journal_format.h"
#include "reorganise/undo_refused.h"
#include "text/tab_fields.h"

namespace musictidy {

namespace {

// The move that "via" records belong to: the last one recorded, or the one an undo
// began to take back; 0 for none.
struct ReadState {
    std::size_t current_move = 0;
};

void ReadMove(const std::vector<std::string_view>& fields, Journal& journal, ReadState& state) {
    JournalMove move;
    move.old_path = UnescapeJournalField(fields[1]);
    move.new_path = UnescapeJournalField(fields[2]);
    // Format 1 records no identity, and a move written without one leaves the fourth field empty;
    // either way identity stays unset.
    if (fields.size() >= 4 && !fields[3].empty()) {
        move.identity = FileIdentityFromText(std::string(fields[3]));
    }
    journal.moves.push_back(std::move(move));
    // The move's number from 1, e.g. 3 after the third move, for the via and moved-file records
    // that follow.
    state.current_move = journal.moves.size();
}

// The move a record names by its number (from 1); nullptr when there is none.
JournalMove* NumberedMove(std::string_view field, Journal& journal) {
    std::size_t number = 0;
    // Only a field wholly of decimal digits counts: "3x" fails the end test, and "0" or a number
    // beyond the moves read so far gives nullptr; "2" with five moves gives moves[1].
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error == std::errc() && end == field.data() + field.size() && number >= 1 &&
        number <= journal.moves.size()) {
        return &journal.moves[number - 1];
    }
    return nullptr;
}

void ReadBack(const std::vector<std::string_view>& fields, Journal& journal) {
    if (JournalMove* move = NumberedMove(fields[1], journal)) {
        move->back = true;
        if (fields.size() >= 3 && !fields[2].empty()) {
            move->back_identity = FileIdentityFromText(std::string(fields[2]));
        }
    }
}

void ReadUndoing(std::string_view field, Journal& journal, ReadState& state) {
    // Cleared first, so that via records after an undoing with a bad number attach to no move
    // rather than to the one before.
    state.current_move = 0;
    if (JournalMove* move = NumberedMove(field, journal)) {
        move->undo_started = true;
        state.current_move = static_cast<std::size_t>(move - journal.moves.data()) + 1;
    }
}

void ReadHiddenName(std::string_view field, Journal& journal, const ReadState& state) {
    // A via record before any move, or after a bad undoing, is dropped.
    if (state.current_move >= 1) {
        journal.moves[state.current_move - 1].hidden_names.push_back(UnescapeJournalField(field));
    }
}

// Records of a kind this reader does not know, or with too few fields, are passed over.
void ReadRecord(const std::vector<std::string_view>& fields, Journal& journal, ReadState& state) {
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
    } else if (kind == "unrecorded") {
        journal.unrecorded = UnescapeJournalField(fields[1]);
    } else if (kind == "folder") {
        journal.created_folders.push_back(UnescapeJournalField(fields[1]));
    } else if (kind == "back") {
        ReadBack(fields, journal);
    } else if (kind == "undoing") {
        ReadUndoing(fields[1], journal, state);
    } else if (kind == "via") {
        ReadHiddenName(fields[1], journal, state);
    } else if (kind == "moved-file") {
        // Replaces the identity the move record gave, for the move last read or the one an undo
        // began.
        if (state.current_move >= 1) {
            journal.moves[state.current_move - 1].identity =
                FileIdentityFromText(std::string(fields[1]));
        }
    } else if (kind == "move" && fields.size() >= 3) {
        ReadMove(fields, journal, state);
    }
}

// "20261215T123456.789Z-rename-2" sorts after "20261215T123456.789Z-rename".
std::string Stem(const std::string& name) {
    const std::string_view suffix =
        name.ends_with(kJournalSuffix) ? kJournalSuffix : kUnrecordedSuffix;
    return name.substr(0, name.size() - suffix.size());
}

// The mark a run leaves when it could not begin its journal.
Journal UnrecordedRun(const std::string& path) {
    Journal journal;
    journal.path = path;
    journal.never_recorded = true;
    // A mark's name is the start, a dash, then the command:
    // "20261215T123456.789Z-rename.unrecorded" gives started "20261215T123456.789Z" and command
    // "rename"; with no dash the command is empty.
    const std::string stem = Stem(Utf8FromPath(PathFromUtf8(path).filename()));
    const std::size_t dash = stem.find('-');
    journal.started = stem.substr(0, dash);
    journal.command = dash == std::string::npos ? std::string() : stem.substr(dash + 1);
    return journal;
}

}  // namespace

int Journal::MovesBack() const {
    return static_cast<int>(std::count_if(moves.begin(), moves.end(),
                                          [](const JournalMove& move) { return move.back; }));
}

Journal ParseJournal(const std::string& path, std::string_view text, bool cut_short) {
    const std::size_t first_end = text.find('\n');
    const std::string_view first_line = text.substr(0, first_end);
    const int format = first_line == kJournalFirstLine         ? 3
                       : first_line == kSecondJournalFirstLine ? 2
                       : first_line == kFirstJournalFirstLine  ? 1
                                                               : 0;
    // A text with no LF has no whole first line, so even the right first line alone is refused.
    if (first_end == std::string_view::npos || format == 0) {
        throw UndoRefused(UndoRefused::Why::kNotAJournal, path);
    }
    Journal journal;
    journal.path = path;
    journal.format = format;
    journal.cut_short = cut_short;
    text.remove_prefix(first_end + 1);
    ReadState state;
    // Only lines ended by LF are read; whatever follows the last LF is left unread.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        ReadRecord(TabFields(text.substr(0, end)), journal, state);
        text.remove_prefix(end + 1);
    }
    return journal;
}

Journal ReadJournal(const std::string& path) {
    // The Journal comes from the mark's name alone, without reading the file.
    if (path.ends_with(kUnrecordedSuffix)) {
        return UnrecordedRun(path);
    }
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok()) {
        throw CommandError(SystemErrorText(file.error) + "\r\n[" + path + "]");
    }
    const std::string_view bytes = file.bytes;
    // Only the whole records go to the parser, and whether a cut-short record was left off goes
    // with them as cut_short.
    return ParseJournal(path, bytes.substr(0, WholeRecordsLength(bytes)),
                        HoldsCutShortRecord(bytes));
}

bool JournalInUse(const std::string& path) {
    if (path.ends_with(kUnrecordedSuffix)) {
        return false;
    }
    const RecordFile file(path, RecordFile::Mode::kLockOnly);
    return file.InUse();
}

std::vector<std::string> JournalFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives none; an error partway through ends the list there.
    for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = Utf8FromPath(it->path().filename());
        const bool journal = name.size() > kJournalSuffix.size() && name.ends_with(kJournalSuffix);
        const bool mark =
            name.size() > kUnrecordedSuffix.size() && name.ends_with(kUnrecordedSuffix);
        if ((journal || mark) && !name.starts_with('.')) {
            names.push_back(name);
        }
    }
    // Sorting by stem puts "X-rename.tsv" before "X-rename-2.tsv": whole names would compare '.'
    // with '-' and put the second first. Marks and journals sort together by this rule.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Stem(a) < Stem(b); });
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back(Utf8FromPath(PathFromUtf8(folder) / PathFromUtf8(name)));
    }
    return paths;
}

RunState StateOf(const Journal& journal, bool in_use) {
    // Checked in this order: a mark, then a holder of the journal, then an undone record, then any
    // move back.
    if (journal.never_recorded) {
        return RunState::kNotRecorded;
    }
    if (in_use) {
        return RunState::kRunning;
    }
    if (!journal.undone.empty()) {
        return RunState::kUndone;
    }
    return journal.MovesBack() > 0 ? RunState::kPartlyUndone : RunState::kNotUndone;
}

}  // namespace musictidy
