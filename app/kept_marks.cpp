#include "app/kept_marks.h"

#include <charconv>

#include "text/tab_fields.h"

namespace musictidy {

namespace {

constexpr std::string_view kFirstLine = "musictidy suggestion marks 2";
// Format 1 knew no list of song titles: its sources from there on are one further on.
constexpr std::string_view kFirstLineOfFormat1 = "musictidy suggestion marks 1";

int SourceOfFormat1(int source) {
    return source >= static_cast<int>(SuggestionSource::kKnownTitle) ? source + 1 : source;
}

bool FitsOnALine(std::string_view text) {
    return text.find_first_of("\t\r\n") == std::string_view::npos;
}

bool ReadNumber(std::string_view field, int& number) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc() && end == field.data() + field.size() && number >= 0;
}

}  // namespace

std::string KeptMarksText(const MusicList& list) {
    std::string text(kFirstLine);
    text.push_back('\n');
    const auto columns = static_cast<std::size_t>(list.ColumnCount());
    for (const auto& [index, mark] : list.Marks()) {
        const int row = static_cast<int>(index / columns);
        const int column = static_cast<int>(index % columns);
        const std::string& cell = list.Cell(column, row);
        if (!FitsOnALine(cell) || !FitsOnALine(mark.alternative)) {
            continue;
        }
        text.append(std::to_string(row))
            .append("\t")
            .append(std::to_string(column))
            .append("\t")
            .append(std::to_string(static_cast<int>(mark.source)))
            .append("\t")
            .append(cell)
            .append("\t")
            .append(mark.alternative)
            .append(mark.numbered ? "\t1\n" : "\t0\n");
    }
    return text;
}

void ApplyKeptMarks(MusicList& list, std::string_view text) {
    const bool format1 = text.starts_with(kFirstLineOfFormat1);
    if (!text.starts_with(kFirstLine) && !format1) {
        return;
    }
    for (std::size_t start = text.find('\n'); start != std::string_view::npos;) {
        const std::size_t end = text.find('\n', start + 1);
        const std::string_view line = text.substr(start + 1, end - start - 1);
        start = end;
        const auto fields = TabFields(line);
        int row = 0;
        int column = 0;
        int source = 0;
        if (fields.size() != 6 || !ReadNumber(fields[0], row) || !ReadNumber(fields[1], column) ||
            !ReadNumber(fields[2], source) || list.Cell(column, row) != fields[3] ||
            fields[3].empty()) {
            continue;
        }
        source = format1 ? SourceOfFormat1(source) : source;
        if (source >= static_cast<int>(SuggestionSource::kCount)) {
            continue;
        }
        list.SetMark(column, row,
                     SuggestionMark{static_cast<SuggestionSource>(source), std::string(fields[4]),
                                    fields[5] == "1"});
    }
}

}  // namespace musictidy
