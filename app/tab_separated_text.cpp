#include "app/tab_separated_text.h"

#include <utility>
#include <vector>

namespace musictidy {

namespace {

bool EndsCell(char c) {
    return c == '\t' || c == '\r' || c == '\n';
}

bool NeedsQuotes(std::string_view cell) {
    return cell.find_first_of("\t\r\n\"") != std::string_view::npos;
}

void AppendCell(std::string& out, std::string_view cell) {
    if (!NeedsQuotes(cell)) {
        out.append(cell);
        return;
    }
    out.push_back('"');
    for (const char c : cell) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

// Reads a quoted cell whose opening quote is at `at`. On success the cell's
// text goes to `cell` and `at` moves past the closing quote.
bool ReadQuotedCell(std::string_view text, std::size_t& at, std::string& cell) {
    std::string value;
    std::size_t from = at + 1;
    while (true) {
        const std::size_t quote = text.find('"', from);
        if (quote == std::string_view::npos) {
            return false;
        }
        value.append(text.substr(from, quote - from));
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            value.push_back('"');
            from = quote + 2;
            continue;
        }
        if (quote + 1 < text.size() && !EndsCell(text[quote + 1])) {
            return false;
        }
        cell = std::move(value);
        at = quote + 1;
        return true;
    }
}

std::string ReadCell(std::string_view text, std::size_t& at) {
    std::string cell;
    if (at < text.size() && text[at] == '"' && ReadQuotedCell(text, at, cell)) {
        return cell;
    }
    std::size_t end = text.find_first_of("\t\r\n", at);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    cell.assign(text.substr(at, end - at));
    at = end;
    return cell;
}

}  // namespace

std::string TabSeparatedText(const CellBlock& cells) {
    std::string out;
    for (int row = 0; row < cells.Rows(); ++row) {
        for (int column = 0; column < cells.Columns(); ++column) {
            if (column > 0) {
                out.push_back('\t');
            }
            AppendCell(out, cells.At(row, column));
        }
        out.push_back('\n');
    }
    return out;
}

CellBlock ParseTabSeparatedText(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::size_t at = 0;
    while (at < text.size()) {
        row.push_back(ReadCell(text, at));
        if (at >= text.size()) {
            break;
        }
        if (text[at] == '\t') {
            ++at;
            if (at == text.size()) {
                row.emplace_back();  // the row ends in an empty cell
            }
            continue;
        }
        // A line break: CR LF, LF or CR.
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        rows.push_back(std::move(row));
        row.clear();
    }
    if (!row.empty()) {
        rows.push_back(std::move(row));
    }
    return CellBlock::FromRows(std::move(rows));
}

}  // namespace musictidy
