#pragma once

#include <string>
#include <vector>

#include "messages/run_text.h"
#include "reorganise/undo_command.h"
#include "support/scripted_ui.h"

namespace musictidy::testing {

// One undo as a test sees it: its counts, its report lines and its messages.
struct UndoRun {
    UndoCounts counts;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

inline UndoRun Undo(const std::string& journal, bool dry_run = false) {
    UndoRun run;
    ScriptedUi ui;
    run.counts = UndoCommand(journal, ui,
                             {.dry_run = dry_run,
                              .report_step =
                                  [&](const UndoStep& step) {
                                      run.lines.push_back(UndoStepLine(step, Language::kEnglish));
                                  },
                              .confirm = {}});
    run.messages = ui.messages;
    return run;
}

}  // namespace musictidy::testing
