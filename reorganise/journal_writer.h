#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_identity.h"

namespace musictidy {

class RecordFile;

// Writes a journal's records (journal_format.h) into its file: the one place that
// knows how each record is written, for the run that makes the journal and for the
// undos that take it back. Each call stores one record and returns 0 or the
// system's error code.
class JournalWriter {
public:
    explicit JournalWriter(RecordFile& file) : file_(file) {}

    // The first line and the run's own records, as a new journal begins.
    int Begin(std::string_view command, std::string_view started);
    int Folder(const std::string& path);
    int Move(const std::string& old_path, const std::string& new_path,
             const std::optional<FileIdentity>& identity);
    int HiddenName(const std::string& path);
    int MovedFile(const FileIdentity& identity);
    // Drawing on the room kept back: the journal holds no more after it.
    int Unrecorded(std::string_view when);
    int Undoing(std::size_t number);
    int Back(std::size_t number, const std::optional<FileIdentity>& identity);
    int Undone(std::string_view when);

    // Where the records stand now, and taking back every record since.
    std::size_t Mark() const;
    void RetractTo(std::size_t mark);

private:
    int Field(std::string_view kind, std::string_view field);
    int Store();

    RecordFile& file_;
    std::string record_;  // kept between records, so a record costs no allocation
};

}  // namespace musictidy
