#pragma once

#include <algorithm>

#include "model/command_ui.h"

namespace musictidy {

// The steps of every command that goes row by row: the progress bar over its rows,
// waiting window events let run before each row, and the user's request to stop
// honoured before the next row, never inside one.
class RowSteps {
public:
    // The bar's range: `count` rows, at least 1.
    RowSteps(CommandUi& ui, int count) : ui_(ui), maximum_(std::max(count, 1)) {
        ui_.SetProgressRange(maximum_);
    }

    // Before the `position`-th row (from 1): false when the user asked to stop.
    bool Next(int position) {
        ui_.SetProgressPosition(position);
        ui_.ProcessEvents();
        return !ui_.StopRequested();
    }

    // `row` for each row first..last; the row the user stopped before, 0 when
    // every row ran.
    template <typename Row>
    int Run(int first, int last, Row&& row) {
        for (int at = first; at <= last; ++at) {
            if (!Next(at - first + 1)) {
                return at;
            }
            row(at);
        }
        return 0;
    }

    // The bar full, once the rows all ran.
    void Complete() { ui_.SetProgressPosition(maximum_); }

private:
    CommandUi& ui_;
    int maximum_;
};

}  // namespace musictidy
