#pragma once

#include <optional>
#include <string>

#include "model/notice.h"
#include "model/row_outcome.h"

namespace musictidy {

// What a file dialog offers: one filter, the suffix added to a typed name
// without one, and the name it starts with.
struct FileDialogOptions {
    std::string filter_description;  // e.g. "CSVファイル (*.csv)"
    std::string filter_pattern;      // e.g. "*.csv"
    std::string default_suffix;      // e.g. "csv"
    std::string initial_name;        // empty for none
};

// What a command asks of the user. The window answers with dialogs and its
// progress bar; the command-line companion and the tests answer otherwise.
// Every text is UTF-8.
class CommandUi {
public:
    virtual ~CommandUi() = default;

    // The chosen folder's path, without a final separator (a root keeps it);
    // nothing when the user cancels.
    virtual std::optional<std::string> PickFolder() = 0;
    virtual std::optional<std::string> PickSaveFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> PickOpenFile(const FileDialogOptions& options) = 0;

    // Tells the user something, in the front end's words, and returns when the
    // user has read it.
    virtual void Tell(const Notice& notice) = 0;

    // The progress bar: Min 0, Max `maximum`, Position 0.
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;

    // Lets waiting window events run (repaint, input), so a long command never
    // looks hung. Cheap to call often: an implementation may skip calls that
    // come sooner than it needs.
    virtual void ProcessEvents() = 0;

    // Work is under way whose size is not known yet (a folder walk): the bar says
    // so until the next SetProgressRange.
    virtual void SetProgressBusy() {}

    // Whether the user asked the command to stop. A command that can stop asks it
    // after ProcessEvents and stops after the file in hand.
    virtual bool StopRequested() { return false; }

    // How one row of a rename or sort ended (in a dry run, would end).
    virtual void RowEnded(const RowOutcome& /*outcome*/) {}
};

// Thrown by a command that stopped at the user's request and leaves nothing of
// its own to show (a scan or a load: the list is to be as it was before).
struct CommandStopped {};

}  // namespace musictidy
