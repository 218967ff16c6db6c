#include "listfile/list_file_reader.h"

#include <algorithm>

#include "listfile/byte_scan.h"
#include "listfile/list_file_format.h"
#include "platform/command_error.h"
#include "platform/utf8.h"

namespace musictidy {

namespace {

constexpr char kNotUtf8Message[] =
    "Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません";

// The text of a quoted field from just after its opening quote; `pos` moves
// past the closing quote, or to the end of the line when there is none.
std::string ReadQuotedField(std::string_view line, std::size_t& pos) {
    const std::size_t start = pos;
    std::size_t end = line.size();
    std::size_t doubled = 0;
    std::size_t next = line.size();
    for (std::size_t i = start;;) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
            break;  // unclosed: the field runs to the end of the line
        }
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            ++doubled;
            i = quote + 2;
            continue;
        }
        end = quote;
        next = quote + 1;
        break;
    }
    pos = next;
    const std::string_view raw = line.substr(start, end - start);
    if (doubled == 0) {
        return std::string(raw);
    }
    std::string text;
    text.reserve(raw.size() - doubled);
    std::size_t run_start = 0;
    for (std::size_t quote = raw.find('"'); quote != std::string_view::npos;
         quote = raw.find('"', run_start)) {
        text.append(raw.substr(run_start, quote + 1 - run_start));  // keeps one quote
        run_start = quote + 2;                                      // skips its double
    }
    text.append(raw.substr(run_start));
    return text;
}

void AddLine(std::string_view line, ListFileLines& lines) {
    line = line.substr(0, line.find('\0'));
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == '"') {
            ++pos;
            lines.AddField(ReadQuotedField(line, pos));
        } else {
            std::size_t end = line.find(',', pos);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            lines.AddField(std::string(line.substr(pos, end - pos)));
            pos = end;
        }
        if (pos < line.size() && line[pos] == ',') {
            ++pos;
            if (pos == line.size()) {
                lines.AddField(std::string());  // a final comma ends an empty field
            }
        }
    }
    lines.EndLine();
}

// Room for every line, and for six fields a line (what a list file holds)
// unless the file is too small for that many, as a file of empty lines is.
void ReserveFor(std::string_view text, ListFileLines& lines) {
    std::size_t line_count = 1;
    for (std::size_t i = FindFirstOfBytes<'\r', '\n'>(text, 0); i != std::string_view::npos;
         i = FindFirstOfBytes<'\r', '\n'>(text, i + 1)) {
        ++line_count;
    }
    lines.Reserve(line_count, std::min(line_count * kListFileColumnCount, text.size() / 8 + 1));
}

}  // namespace

ListFileLines ParseListFile(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) {
        throw CommandError(kNotUtf8Message);
    }
    if (bytes.starts_with(kListFileBom)) {
        bytes.remove_prefix(kListFileBom.size());
    }
    ListFileLines lines;
    ReserveFor(bytes, lines);
    std::size_t start = 0;
    for (std::size_t i = FindFirstOfBytes<'\r', '\n'>(bytes, 0); i != std::string_view::npos;
         i = FindFirstOfBytes<'\r', '\n'>(bytes, start)) {
        AddLine(bytes.substr(start, i - start), lines);
        const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        start = i + (crlf ? 2 : 1);
    }
    if (start < bytes.size()) {
        AddLine(bytes.substr(start), lines);
    }
    return lines;
}

}  // namespace musictidy
