#pragma once

#include <optional>
#include <string>
#include <utility>

#include "model/command_ui.h"

namespace musictidy::testing {

// A user who says nothing: the folder picker gives `folder` (or is cancelled),
// every other dialog is cancelled, and messages and progress go nowhere. For the
// benchmarks, which time the commands and nothing of the user.
class SilentUi : public CommandUi {
public:
    explicit SilentUi(std::optional<std::string> folder = std::nullopt)
        : folder_(std::move(folder)) {}

    std::optional<std::string> PickFolder() override { return folder_; }
    std::optional<std::string> PickSaveFile(const FileDialogOptions&) override { return {}; }
    std::optional<std::string> PickOpenFile(const FileDialogOptions&) override { return {}; }
    void Tell(const Notice&) override {}
    void SetProgressRange(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessEvents() override {}

private:
    std::optional<std::string> folder_;
};

}  // namespace musictidy::testing
