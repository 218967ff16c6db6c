#pragma once

#include <string>

namespace musictidy {

// The folder where the program keeps what it records for the user between runs:
// $XDG_STATE_HOME/musictidy, or ~/.local/state/musictidy when that variable is
// unset or not an absolute path; on Windows %LOCALAPPDATA%\musictidy. Read from
// the environment at every call, so a test can point it elsewhere. Empty when no
// such folder can be named (no home folder). Nothing is created.
std::string ProgramStateFolder();

// The folder for what the user may keep and edit between runs (the remembered
// names): $XDG_DATA_HOME/musictidy, or ~/.local/share/musictidy; on Windows
// %APPDATA%\musictidy. Read and checked as ProgramStateFolder is.
std::string ProgramDataFolder();

}  // namespace musictidy
