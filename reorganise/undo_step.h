#pragma once

#include <string>

namespace musictidy {

// One step of an undo, or of its dry run, as data: what was (or would be) done
// with which file or folder, and why where it was passed over.
struct UndoStep {
    enum class Kind {
        kCreateFolder,          // path: the old folder, made again (dry runs only)
        kRestore,               // path: where the file is; to: its old place
        kAlreadyBack,           // path: the old place, where the file is already
        kRemoveLeftover,        // path: what a stopped run left beside the file
        kRemoveFolder,          // path: a folder the run made (dry runs only)
        kKeepFolder,            // path: a folder the run made that stays; why, message
        kSkip,                  // path: the file's new place; why (and to: the old place)
        kFail,                  // path: the file's new place; message: the system's text
        kNoteCutShort,          // the journal's last record was cut short
        kNoteStoppedRecording,  // message: when the run stopped recording
    };
    enum class Why {
        kNone,
        kNoLongerThere,  // no file at the new place
        kReplaced,       // another file is at the new place
        kOldPlaceTaken,  // something is at the old place (to)
        kInUse,          // another program holds the file open (Windows)
        kNotEmpty,       // a folder that holds something
        kSystem,         // the system refused: message
    };

    Kind kind = Kind::kSkip;
    std::string path = {};
    std::string to = {};
    Why why = Why::kNone;
    std::string message = {};
};

}  // namespace musictidy
