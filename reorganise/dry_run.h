#pragma once

#include <functional>
#include <string>

namespace musictidy {

// Given to a command, makes it run every check and report what it would do, one
// line per row, while changing nothing: no file moved, no folder created, no cell
// written. The lines: "rename OLD -> NEW", "move OLD -> NEW", "skip OLD: reason",
// and "fail OLD: message" for a row the rename would count as failed. Each row's
// outcome goes to CommandUi::RowEnded too, as in a real run.
struct DryRun {
    std::function<void(const std::string& line)> report_line;
};

}  // namespace musictidy
