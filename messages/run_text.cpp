/*
 * Words the front ends' lines about recorded runs and undo. Each function picks a Phrase by the
 * state of the journal, step or refusal, then either takes its plain Words or fills its "{}" in
 * order through Say. RunText joins the command text, the start time and the move count, and
 * RunStateText leaves the choice of state to StateOf. A reason with no phrase of its own falls
 * back to the step's own message, or for a refusal to the no-run phrase.
 */
#include "messages/run_text.h"

#include "messages/phrase.h"

namespace musictidy {

namespace {

// The reason part of a skip or keep-folder line. Only kOldPlaceTaken takes a value, the old place
// in step.to; kSystem, kNone and any unlisted value give step.message as it stands.
std::string WhyText(const UndoStep& step, Language language) {
    using Why = UndoStep::Why;
    switch (step.why) {
        case Why::kNoLongerThere:
            return std::string(Words(Phrase::kWhyNoLongerThere, language));
        case Why::kReplaced:
            return std::string(Words(Phrase::kWhyReplaced, language));
        case Why::kOldPlaceTaken:
            return Say(Phrase::kWhyOldPlaceTaken, language, {step.to});
        case Why::kInUse:
            return std::string(Words(Phrase::kWhyInUse, language));
        case Why::kNotEmpty:
            return std::string(Words(Phrase::kWhyNotEmpty, language));
        case Why::kSystem:
        case Why::kNone:
            break;
    }
    return step.message;
}

}  // namespace

// Any command other than rename or sort is shown as recorded, untranslated.
std::string RunCommandText(const Journal& journal, Language language) {
    if (journal.command == "rename") {
        return std::string(Words(Phrase::kRunRename, language));
    }
    if (journal.command == "sort") {
        return std::string(Words(Phrase::kRunSort, language));
    }
    return journal.command;
}

std::string RunMovesText(const Journal& journal, Language language) {
    // Without a record the moves cannot be counted, so "?" stands in every language.
    if (journal.never_recorded) {
        return "?";
    }
    // Only exactly one move takes the singular phrase; 0 and 12 both go through kMoves, with "0"
    // or "12" filled in.
    if (journal.moves.size() == 1) {
        return std::string(Words(Phrase::kOneMove, language));
    }
    return Say(Phrase::kMoves, language, {std::to_string(journal.moves.size())});
}

// never_recorded is checked here as well, so such a run reads as the command, the start time and
// then the not-recorded state, and never ends in "?".
std::string RunText(const Journal& journal, Language language) {
    return RunCommandText(journal, language) + ", " + journal.started + ", " +
           (journal.never_recorded ? std::string(Words(Phrase::kStateNotRecorded, language))
                                   : RunMovesText(journal, language));
}

// A partly undone run fills in MovesBack() and then the move count, giving for example 3 of 12.
std::string RunStateText(const Journal& journal, bool in_use, Language language) {
    switch (StateOf(journal, in_use)) {
        case RunState::kNotRecorded:
            return std::string(Words(Phrase::kStateNotRecorded, language));
        case RunState::kRunning:
            return std::string(Words(Phrase::kStateRunning, language));
        case RunState::kUndone:
            return Say(Phrase::kStateUndone, language, {journal.undone});
        case RunState::kPartlyUndone:
            return Say(Phrase::kStatePartlyUndone, language,
                       {std::to_string(journal.MovesBack()), std::to_string(journal.moves.size())});
        case RunState::kNotUndone:
            break;
    }
    return std::string(Words(Phrase::kStateNotUndone, language));
}

// A kind outside the cases gives an empty line; kFail puts step.message in directly, not through
// WhyText.
std::string UndoStepLine(const UndoStep& step, Language language) {
    using Kind = UndoStep::Kind;
    switch (step.kind) {
        case Kind::kCreateFolder:
            return Say(Phrase::kStepCreateFolder, language, {step.path});
        case Kind::kRestore:
            return Say(Phrase::kStepRestore, language, {step.path, step.to});
        case Kind::kAlreadyBack:
            return Say(Phrase::kStepAlreadyBack, language, {step.path});
        case Kind::kRemoveLeftover:
            return Say(Phrase::kStepRemoveLeftover, language, {step.path});
        case Kind::kRemoveFolder:
            return Say(Phrase::kStepRemoveFolder, language, {step.path});
        case Kind::kKeepFolder:
            return Say(Phrase::kStepKeepFolder, language, {step.path, WhyText(step, language)});
        case Kind::kSkip:
            return Say(Phrase::kStepSkip, language, {step.path, WhyText(step, language)});
        case Kind::kFail:
            return Say(Phrase::kStepFail, language, {step.path, step.message});
        case Kind::kNoteCutShort:
            return std::string(Words(Phrase::kStepNoteCutShort, language));
        case Kind::kNoteStoppedRecording:
            return Say(Phrase::kStepNoteStoppedRecording, language, {step.message});
    }
    return {};
}

// kNoRunLeft and any unlisted reason end in kNoRunToUndo, which names only the path.
std::string UndoRefusalText(const UndoRefused& refusal, Language language) {
    using Why = UndoRefused::Why;
    switch (refusal.Reason()) {
        case Why::kInUse:
            return Say(Phrase::kRefusedInUse, language, {refusal.Path()});
        case Why::kUndoneAlready:
            return Say(Phrase::kRefusedUndoneAlready, language, {refusal.When()});
        case Why::kUnrecorded:
            return Say(Phrase::kRefusedUnrecorded, language,
                       {refusal.Command(), refusal.When(), refusal.Path()});
        case Why::kNotAJournal:
            return Say(Phrase::kRefusedNotAJournal, language, {refusal.Path()});
        case Why::kNoRunLeft:
            break;
    }
    return Say(Phrase::kNoRunToUndo, language, {refusal.Path()});
}

}  // namespace musictidy
