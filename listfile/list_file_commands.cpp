#include "listfile/list_file_commands.h"

#include "platform/command_error.h"

namespace musictidy {

void SaveListCommand(const MusicList&, CommandUi&) { throw CommandError("not built yet"); }

void LoadListCommand(MusicList&, CommandUi&) { throw CommandError("not built yet"); }

}  // namespace musictidy
