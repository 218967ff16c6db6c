#include "reorganise/sort_command.h"

#include "platform/command_error.h"

namespace musictidy {

void SortByArtistCommand(const MusicList&, CommandUi&) { throw CommandError("not built yet"); }

}  // namespace musictidy
