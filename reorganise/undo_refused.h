#pragma once

#include <exception>
#include <string>

namespace musictidy {

// Why an undo changed nothing, before it began: thrown by UndoCommand and
// LatestJournal, worded by the front ends.
class UndoRefused : public std::exception {
public:
    enum class Why {
        kInUse,          // the run is still going, or another undo is
        kUndoneAlready,  // when: the time it was undone
        kUnrecorded,     // the run could not be recorded: command, started
        kNotAJournal,    // the file is no journal of this program
        kNoRunLeft,      // path: the journal folder, where every run is undone already
    };

    UndoRefused(Why why, std::string path) : why_(why), path_(std::move(path)) {}
    UndoRefused(Why why, std::string path, std::string command, std::string when)
        : why_(why), path_(std::move(path)), command_(std::move(command)), when_(std::move(when)) {}

    const char* what() const noexcept override { return "undo refused"; }

    Why Reason() const noexcept { return why_; }
    // The journal, or the journal folder for kNoRunLeft.
    const std::string& Path() const noexcept { return path_; }
    // The run's command ("rename", "sort"), for kUnrecorded.
    const std::string& Command() const noexcept { return command_; }
    // When the run began (kUnrecorded) or was undone (kUndoneAlready).
    const std::string& When() const noexcept { return when_; }

private:
    Why why_;
    std::string path_;
    std::string command_;
    std::string when_;
};

}  // namespace musictidy
