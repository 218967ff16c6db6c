#include "scan/scan_commands.h"

#include "platform/command_error.h"

namespace musictidy {

void OpenFolderCommand(CommandUi&, std::string&) { throw CommandError("not built yet"); }

void Mp3ScanCommand(const std::string&, MusicList&, CommandUi&) {
    throw CommandError("not built yet");
}

}  // namespace musictidy
