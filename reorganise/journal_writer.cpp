/*
 * Builds each journal record in the reused record_ buffer, escaping path and text fields and
 * writing identities in their text form, then hands the record to the RecordFile in one append.
 * Mark and RetractTo pass straight through to the file's length and retraction, so a caller can
 * take back every record written since a mark.
 */
#include "reorganise/journal_writer.h"

#include "platform/record_file.h"
#include "reorganise/journal_format.h"

namespace musictidy {

int JournalWriter::Begin(std::string_view command, std::string_view started) {
    // The first line and the command and started records are stored together in one Append call
    // rather than one by one.
    record_.assign(kJournalFirstLine);
    record_.push_back('\n');
    for (const auto& [kind, field] : {std::pair{std::string_view("command"), command},
                                      std::pair{std::string_view("started"), started}}) {
        record_.append(kind);
        record_.push_back('\t');
        AppendEscapedJournalField(record_, field);
        record_.push_back('\n');
    }
    return Store();
}

int JournalWriter::Folder(const std::string& path) {
    return Field("folder", path);
}

int JournalWriter::Move(const std::string& old_path, const std::string& new_path,
                        const std::optional<FileIdentity>& identity) {
    record_.assign("move\t");
    AppendEscapedJournalField(record_, old_path);
    record_.push_back('\t');
    AppendEscapedJournalField(record_, new_path);
    record_.push_back('\t');
    // Without an identity the fourth field is left empty, which the reader takes as none.
    if (identity) {
        AppendFileIdentityText(record_, *identity);
    }
    record_.push_back('\n');
    return Store();
}

int JournalWriter::HiddenName(const std::string& path) {
    return Field("via", path);
}

int JournalWriter::MovedFile(const FileIdentity& identity) {
    record_.assign("moved-file\t");
    AppendFileIdentityText(record_, identity);
    record_.push_back('\n');
    return Store();
}

int JournalWriter::Unrecorded(std::string_view when) {
    record_.assign("unrecorded\t");
    AppendEscapedJournalField(record_, when);
    record_.push_back('\n');
    // Unlike every other record, this one goes through AppendFinal.
    return file_.AppendFinal(record_);
}

int JournalWriter::Undoing(std::size_t number) {
    return Field("undoing", std::to_string(number));
}

int JournalWriter::Back(std::size_t number, const std::optional<FileIdentity>& identity) {
    // The move's number in decimal digits, counted from 1 as the reader counts it.
    record_.assign("back\t" + std::to_string(number) + '\t');
    if (identity) {
        AppendFileIdentityText(record_, *identity);
    }
    record_.push_back('\n');
    return Store();
}

int JournalWriter::Undone(std::string_view when) {
    return Field("undone", when);
}

std::size_t JournalWriter::Mark() const {
    return file_.Length();
}

void JournalWriter::RetractTo(std::size_t mark) {
    file_.RetractTo(mark);
}

int JournalWriter::Field(std::string_view kind, std::string_view field) {
    // assign keeps record_'s capacity, so the buffer grows only for a record longer than any
    // before it.
    record_.assign(kind);
    record_.push_back('\t');
    AppendEscapedJournalField(record_, field);
    record_.push_back('\n');
    return Store();
}

int JournalWriter::Store() {
    return file_.Append(record_);
}

}  // namespace musictidy
