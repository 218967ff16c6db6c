#include "listfile/list_file_reader.h"

#include "listfile/byte_scan.h"
#include "listfile/list_file_format.h"
#include "platform/command_error.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

std::size_t FindLineBreak(std::string_view text, std::size_t from) noexcept {
    return FindFirstOfBytes<'\r', '\n'>(text, from);
}

// Where the line that breaks at `at` is followed by the next one.
std::size_t AfterBreak(std::string_view text, std::size_t at) noexcept {
    const bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    return at + (crlf ? 2 : 1);
}

std::size_t CountLines(std::string_view text) noexcept {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t at = FindLineBreak(text, 0); at != std::string_view::npos;
         at = FindLineBreak(text, start)) {
        ++count;
        start = AfterBreak(text, at);
    }
    return start < text.size() ? count + 1 : count;
}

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

void SplitFields(std::string_view line, std::vector<std::string>& fields) {
    line = line.substr(0, line.find('\0'));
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
}

}  // namespace

ListFileReader::ListFileReader(std::string_view bytes, Utf8 utf8) : text_(bytes) {
    if (utf8 == Utf8::kCheck && !IsValidUtf8(text_)) {
        throw CommandError(std::string(kListFileNotUtf8Message));
    }
    if (text_.starts_with(kListFileBom)) {
        text_.remove_prefix(kListFileBom.size());
    }
    line_count_ = CountLines(text_);
}

bool ListFileReader::ReadLine(std::vector<std::string>& fields) {
    fields.clear();
    if (position_ >= text_.size()) {
        return false;
    }
    const std::size_t at = FindLineBreak(text_, position_);
    if (at == std::string_view::npos) {
        SplitFields(text_.substr(position_), fields);
        position_ = text_.size();
    } else {
        SplitFields(text_.substr(position_, at - position_), fields);
        position_ = AfterBreak(text_, at);
    }
    return true;
}

}  // namespace musictidy
