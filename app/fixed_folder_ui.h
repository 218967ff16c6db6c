#pragma once

#include <optional>
#include <string>

#include "model/command_ui.h"

namespace musictidy {

// The window's UI for a command, except that the folder is already chosen: a sort
// run from its preview goes to the destination the preview showed.
class FixedFolderUi : public CommandUi {
public:
    FixedFolderUi(CommandUi& ui, std::string folder) : ui_(ui), folder_(std::move(folder)) {}

    std::optional<std::string> PickFolder() override { return folder_; }
    std::optional<std::string> PickSaveFile(const FileDialogOptions& options) override {
        return ui_.PickSaveFile(options);
    }
    std::optional<std::string> PickOpenFile(const FileDialogOptions& options) override {
        return ui_.PickOpenFile(options);
    }
    void ShowMessage(const std::string& text) override { ui_.ShowMessage(text); }
    void SetProgressRange(int maximum) override { ui_.SetProgressRange(maximum); }
    void SetProgressPosition(int position) override { ui_.SetProgressPosition(position); }
    void ProcessEvents() override { ui_.ProcessEvents(); }
    void SetProgressBusy() override { ui_.SetProgressBusy(); }
    bool StopRequested() override { return ui_.StopRequested(); }
    void RowEnded(const RowOutcome& outcome) override { ui_.RowEnded(outcome); }

private:
    CommandUi& ui_;
    std::string folder_;
};

}  // namespace musictidy
