/*
 * Writes row outcomes, undo steps, recorded runs and counters as single-line JSON objects for the
 * command line's --json output, each built field by field with JsonObject. Enum values go through
 * small mapping functions to fixed snake_case codes, so the output depends neither on enum
 * numbering nor on the message language. The suggest reports are compiled only when
 * MUSICTIDY_HAVE_SUGGEST is defined.
 */
#include "cli/json_reports.h"

#include "cli/json_text.h"
#include "model/column.h"

namespace musictidy {

namespace {

// kNone maps to an empty string, so a row without a reason still carries a "reason" field, just
// empty; a value outside the enum also gives "".
const char* ReasonCode(RowOutcome::Reason reason) {
    using Reason = RowOutcome::Reason;
    switch (reason) {
        case Reason::kNone:
            return "";
        case Reason::kNotFound:
            return "not_found";
        case Reason::kTargetExists:
            return "target_exists";
        case Reason::kSameName:
            return "same_name";
        case Reason::kNoEnglishName:
            return "no_english_name";
        case Reason::kNotMusic:
            return "not_music";
        case Reason::kIncomplete:
            return "incomplete";
        case Reason::kFailed:
            return "failed";
        case Reason::kLink:
            return "symbolic_link";
        case Reason::kInUse:
            return "in_use";
    }
    return "";
}

// The last enumerator breaks out of the switch to the fallback return, so it and any value outside
// the enum both give "failed"; StepCode, WhyCode and StateCode follow the same pattern.
const char* KindCode(RowOutcome::Kind kind) {
    switch (kind) {
        case RowOutcome::Kind::kDone:
            return "done";
        case RowOutcome::Kind::kSkipped:
            return "skipped";
        case RowOutcome::Kind::kFailed:
            break;
    }
    return "failed";
}

const char* StepCode(UndoStep::Kind kind) {
    using Kind = UndoStep::Kind;
    switch (kind) {
        case Kind::kCreateFolder:
            return "create_folder";
        case Kind::kRestore:
            return "restore";
        case Kind::kAlreadyBack:
            return "already_back";
        case Kind::kRemoveLeftover:
            return "remove_leftover";
        case Kind::kRemoveFolder:
            return "remove_folder";
        case Kind::kKeepFolder:
            return "keep_folder";
        case Kind::kSkip:
            return "skip";
        case Kind::kFail:
            return "fail";
        case Kind::kNoteCutShort:
            return "note_cut_short";
        case Kind::kNoteStoppedRecording:
            break;
    }
    return "note_stopped_recording";
}

const char* WhyCode(UndoStep::Why why) {
    using Why = UndoStep::Why;
    switch (why) {
        case Why::kNone:
            return "";
        case Why::kNoLongerThere:
            return "no_longer_there";
        case Why::kReplaced:
            return "replaced";
        case Why::kOldPlaceTaken:
            return "old_place_taken";
        case Why::kInUse:
            return "in_use";
        case Why::kNotEmpty:
            return "not_empty";
        case Why::kSystem:
            break;
    }
    return "system";
}

const char* StateCode(RunState state) {
    switch (state) {
        case RunState::kNotRecorded:
            return "not_recorded";
        case RunState::kRunning:
            return "running";
        case RunState::kUndone:
            return "undone";
        case RunState::kPartlyUndone:
            return "partly_undone";
        case RunState::kNotUndone:
            break;
    }
    return "not_undone";
}

}  // namespace

// Every field is always written, even when from, to or message are empty, so a reader can rely on
// the same keys for every row.
std::string RowOutcomeJson(const RowOutcome& outcome) {
    return JsonObject()
        .Add("row", outcome.row)
        .Add("outcome", KindCode(outcome.kind))
        .Add("reason", ReasonCode(outcome.reason))
        .Add("from", outcome.from)
        .Add("to", outcome.to)
        .Add("message", outcome.message)
        .Text();
}

std::string UndoStepJson(const UndoStep& step) {
    return JsonObject()
        .Add("step", StepCode(step.kind))
        .Add("path", step.path)
        .Add("to", step.to)
        .Add("why", WhyCode(step.why))
        .Add("message", step.message)
        .Text();
}

// moves is the number of recorded moves, cast to long long for the counter field; state is derived
// from the journal together with in_use rather than stored.
std::string RunJson(const Journal& journal, bool in_use) {
    return JsonObject()
        .Add("started", journal.started)
        .Add("command", journal.command)
        .Add("moves", static_cast<long long>(journal.moves.size()))
        .Add("moves_back", journal.MovesBack())
        .Add("state", StateCode(StateOf(journal, in_use)))
        .Add("undone", journal.undone)
        .Add("journal", journal.path)
        .Text();
}

std::string CountsJson(const RenameCounts& counts) {
    return JsonObject()
        .Add("succeeded", counts.succeeded)
        .Add("failed", counts.failed)
        .Add("skipped", counts.skipped)
        .Add("missing", counts.missing)
        .Add("taken", counts.taken)
        .Add("same_name", counts.same_name)
        .Add("no_english_name", counts.no_english_name)
        .Add("links", counts.links)
        .Add("in_use", counts.in_use)
        .Text();
}

std::string CountsJson(const SortCounts& counts) {
    return JsonObject()
        .Add("moved", counts.moved)
        .Add("missing", counts.missing)
        .Add("taken", counts.taken)
        .Add("incomplete", counts.incomplete)
        .Add("links", counts.links)
        .Add("in_use", counts.in_use)
        .Text();
}

std::string CountsJson(const UndoCounts& counts) {
    return JsonObject()
        .Add("succeeded", counts.succeeded)
        .Add("failed", counts.failed)
        .Add("skipped", counts.skipped)
        .Add("folders_removed", counts.folders_removed)
        .Text();
}

#ifdef MUSICTIDY_HAVE_SUGGEST
namespace {

// A suggestion's source as the JSON names it, in the order SuggestionSource has.
std::string_view SuggestionSourceName(SuggestionSource source) {
    // Indexed by the enum's value, so the entries must stay in SuggestionSource's order; the
    // static_assert catches a count mismatch but not a reordering.
    static constexpr std::string_view kNames[] = {
        "as_written",   "remembered",         "reading_tag",      "library_spelling",
        "known_artist", "known_title",        "persons_name",     "dictionary_word",
        "reading",      "guess_two_readings", "guess_name_split", "guess_kanji_alone",
        "guess_number", "guess_loanword"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(SuggestionSource::kCount));
    return kNames[static_cast<std::size_t>(source)];
}

}  // namespace

std::string SuggestFillJson(const SuggestFill& fill) {
    JsonObject object;
    // Any column other than kEnglishFileName is written as "english_artist".
    object.Add("row", fill.row)
        .Add("column",
             fill.column == Column::kEnglishFileName ? "english_file_name" : "english_artist")
        .Add("source", fill.source);
    // Without a suggestion, "suggestion" is the JSON literal null and the other suggestion fields
    // are omitted; numbered and alternative appear only when set.
    if (fill.suggestion) {
        object.Add("suggestion", fill.suggestion->text)
            .Add("suggestion_source", SuggestionSourceName(fill.suggestion->mark.source))
            .AddJson("guess", fill.suggestion->mark.IsGuess() ? "true" : "false")
            .AddJson("left_empty", fill.left_empty ? "true" : "false");
        if (fill.suggestion->mark.numbered) {
            object.AddJson("numbered", "true");
        }
        if (!fill.suggestion->mark.alternative.empty()) {
            object.Add("alternative", fill.suggestion->mark.alternative);
        }
    } else {
        object.AddJson("suggestion", "null");
    }
    return object.Text();
}

std::string CountsJson(const SuggestCounts& counts) {
    return JsonObject()
        .Add("file_names_filled", counts.file_names_filled)
        .Add("artists_filled", counts.artists_filled)
        .Add("not_romanised", counts.not_romanised)
        .Add("guesses", counts.guesses)
        .AddJson("guesses_left_empty", counts.sure_only ? "true" : "false")
        .Text();
}
#endif

}  // namespace musictidy
