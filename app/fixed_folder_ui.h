#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/forwarding_command_ui.h"

namespace musictidy {

// The window's UI for a command, except that the folder is already chosen: a sort
// run from its preview goes to the destination the preview showed.
class FixedFolderUi : public ForwardingCommandUi {
public:
    FixedFolderUi(CommandUi& ui, std::string folder)
        : ForwardingCommandUi(ui), folder_(std::move(folder)) {}

    std::optional<std::string> PickFolder() override { return folder_; }

private:
    std::string folder_;
};

}  // namespace musictidy
