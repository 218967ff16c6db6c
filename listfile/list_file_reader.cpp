#include "listfile/list_file_reader.h"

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

std::vector<std::string> SplitFields(std::string_view line) {
    line = line.substr(0, line.find('\0'));
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    fields.reserve(kListFileColumnCount);
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == '"') {
            ++pos;
            fields.push_back(ReadQuotedField(line, pos));
        } else {
            std::size_t end = line.find(',', pos);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            fields.emplace_back(line.substr(pos, end - pos));
            pos = end;
        }
        if (pos < line.size() && line[pos] == ',') {
            ++pos;
            if (pos == line.size()) {
                fields.emplace_back();  // a final comma ends an empty field
            }
        }
    }
    return fields;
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
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(SplitFields(bytes.substr(start, i - start)));
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size()) {
        lines.push_back(SplitFields(bytes.substr(start)));
    }
    return lines;
}

}  // namespace musictidy
