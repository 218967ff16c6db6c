#pragma once

#include <optional>
#include <string>

#include "model/command_ui.h"

namespace musictidy {

// A CommandUi that hands every call to another: a base for one that changes a
// single answer and keeps the rest.
class ForwardingCommandUi : public CommandUi {
public:
    explicit ForwardingCommandUi(CommandUi& ui) : ui_(ui) {}

    std::optional<std::string> PickFolder() override { return ui_.PickFolder(); }
    std::optional<std::string> PickSaveFile(const FileDialogOptions& options) override {
        return ui_.PickSaveFile(options);
    }
    std::optional<std::string> PickOpenFile(const FileDialogOptions& options) override {
        return ui_.PickOpenFile(options);
    }
    void Tell(const Notice& notice) override { ui_.Tell(notice); }
    void SetProgressRange(int maximum) override { ui_.SetProgressRange(maximum); }
    void SetProgressPosition(int position) override { ui_.SetProgressPosition(position); }
    void ProcessEvents() override { ui_.ProcessEvents(); }
    void SetProgressBusy() override { ui_.SetProgressBusy(); }
    bool StopRequested() override { return ui_.StopRequested(); }
    void RowEnded(const RowOutcome& outcome) override { ui_.RowEnded(outcome); }

private:
    CommandUi& ui_;
};

}  // namespace musictidy
