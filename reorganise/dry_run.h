#pragma once

namespace musictidy {

// Given to a command, makes it run every check and tell each row's outcome to
// CommandUi::RowEnded as a real run would, while changing nothing: no file moved,
// no folder created, no cell written.
struct DryRun {};

}  // namespace musictidy
