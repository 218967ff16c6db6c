#include <utility>

#include "platform/record_file.h"

// What RecordFile does alike on every system.
namespace musictidy {

RecordFile::~RecordFile() {
    Close();
}

int RecordFile::Append(std::string_view record) {
    return Store(record, kKeptBack);
}

int RecordFile::AppendFinal(std::string_view record) {
    return Store(record, 0);
}

// Records stop at the first zero byte (space a killed writer had reserved), and at
// the last line end before it.
void RecordFile::KeepWholeLines(std::string bytes) {
    length_ = WholeRecordsLength(bytes);
    had_cut_short_line_ = HoldsCutShortRecord(bytes);
    bytes.resize(length_);
    whole_lines_ = std::move(bytes);
}

}  // namespace musictidy
