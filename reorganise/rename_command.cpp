#include "reorganise/rename_command.h"

#include "platform/command_error.h"

namespace musictidy {

void RenameCommand(MusicList&, CommandUi&) { throw CommandError("not built yet"); }

}  // namespace musictidy
