#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace musictidy {

// A list file read into lines of fields. All fields sit in one array, so a
// file of many lines costs one allocation per field and no more.
class ListFileLines {
public:
    std::size_t LineCount() const noexcept { return line_ends_.size(); }

    std::span<const std::string> Fields(std::size_t line) const noexcept {
        return std::span<const std::string>(fields_).subspan(Begin(line), End(line) - Begin(line));
    }
    // Mutable, so a caller may move the texts out.
    std::span<std::string> Fields(std::size_t line) noexcept {
        return std::span<std::string>(fields_).subspan(Begin(line), End(line) - Begin(line));
    }

    void Reserve(std::size_t lines, std::size_t fields) {
        line_ends_.reserve(lines);
        fields_.reserve(fields);
    }
    void AddField(std::string text) { fields_.push_back(std::move(text)); }
    // Ends the current line with the fields added since the last one ended.
    void EndLine() { line_ends_.push_back(fields_.size()); }

private:
    std::size_t Begin(std::size_t line) const noexcept {
        return line == 0 ? 0 : line_ends_[line - 1];
    }
    std::size_t End(std::size_t line) const noexcept { return line_ends_[line]; }

    std::vector<std::string> fields_;
    std::vector<std::size_t> line_ends_;  // index past each line's last field
};

}  // namespace musictidy
