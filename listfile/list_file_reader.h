#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace musictidy {

// The message a file that is not UTF-8 is refused with.
inline constexpr std::string_view kListFileNotUtf8Message =
    "Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません";

// Reads a list file's bytes line by line, each line split into its fields.
//
// Ill-formed UTF-8 anywhere (a UTF-16 file, a legacy code page) is found
// before the first line is read; a leading byte-order mark is skipped. Lines
// end at CR LF, a lone CR or a lone LF (LF CR is two line ends); a break at the
// very end adds no empty line. Fields: comma separated; a field that starts
// with `"` runs to the next `"` not doubled (`""` inside stands for `"`;
// unclosed, it runs to the line's end); text after its closing quote up to
// the next comma is a field of its own; a comma at the line's end adds an
// empty field; an empty line has no fields; a NUL ends the line's fields.
// Nothing is trimmed and every other character is kept.
//
// Lines are split as they are read, straight from the bytes, so a large file
// costs no more memory than its fields' texts.
class ListFileReader {
public:
    // Whether the bytes are known to be UTF-8 already (the caller checked them).
    enum class Utf8 { kCheck, kChecked };

    // Checks the whole of `bytes`, which must outlive the reader, unless the caller
    // did; throws CommandError with the user's message when they are not UTF-8.
    explicit ListFileReader(std::string_view bytes, Utf8 utf8 = Utf8::kCheck);

    std::size_t LineCount() const noexcept { return line_count_; }

    // Puts the next line's fields into `fields` (replacing what it held);
    // false when every line has been read.
    bool ReadLine(std::vector<std::string>& fields);

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_count_ = 0;
};

}  // namespace musictidy
