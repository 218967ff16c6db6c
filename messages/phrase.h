#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "messages/language.h"

namespace musictidy {

// Every sentence the front ends say, each in Japanese and English; "{}" marks
// where a value goes. The window's specified messages are among them, byte for
// byte.
enum class Phrase {
    // Notices.
    kFolderSelected,
    kPickFolderFirst,
    kFilesFound,
    kListSaved,
    kListLoaded,
    kListRestored,
    kListWasWindowsJapanese,
    kSortDestination,
    kSortRows,
    kSortDone,
    kSortStoppedByUser,
    kRenameFinished,
    kLastError,
    kUndoFinished,
    kUndoStoppedByUser,
    kUndoTried,
    kUndoCounts,
    kUndoNotBack,
    kUndoNotRecorded,
    kSuggestFinished,
    kSuggestTried,
    kSuggestStoppedByUser,
    kSuggestCounts,
    kNoDictionaries,
    kJournalNotWritten,
    kNamesNotRecorded,
    kNoStateFolder,
    // Row outcomes and their reasons.
    kReasonNotFound,
    kReasonTargetExists,
    kReasonSameName,
    kReasonNoEnglishName,
    kReasonNotMusic,
    kReasonIncomplete,
    kReasonFailed,
    kReasonLink,
    kReasonInUse,
    kOutcomeWillBeDone,
    kOutcomeDone,
    kOutcomeSkipped,
    kOutcomeWillFail,
    kOutcomeFailed,
    kSummaryHeading,
    kSummaryLine,
    kSummaryMostMissing,
    kLineRename,
    kLineMove,
    kLineSkip,
    kLineSkipTaken,
    kLineFail,
    kLineFill,
    kLineCannotRomanise,
    kEnglishFileName,
    kEnglishArtist,
    // Undo's steps and refusals; recorded runs.
    kStepCreateFolder,
    kStepRestore,
    kStepAlreadyBack,
    kStepRemoveLeftover,
    kStepRemoveFolder,
    kStepKeepFolder,
    kStepSkip,
    kStepFail,
    kStepNoteCutShort,
    kStepNoteStoppedRecording,
    kWhyNoLongerThere,
    kWhyReplaced,
    kWhyOldPlaceTaken,
    kWhyInUse,
    kWhyNotEmpty,
    kRefusedInUse,
    kRefusedUndoneAlready,
    kRefusedUnrecorded,
    kRefusedNotAJournal,
    kNoRunToUndo,
    kRunRename,
    kRunSort,
    kStateNotRecorded,
    kStateRunning,
    kStateUndone,
    kStatePartlyUndone,
    kStateNotUndone,
    kStateUnreadable,
    kOneMove,
    kMoves,
    kUndoWillTakeBack,
    kUndoTakingBack,
    kTakenBackAlready,
    // What only the command line says.
    kDryRunNothingRenamed,
    kDryRunNothingMoved,
    kNothingRenamedListKept,
    kListKeptWrittenBeside,
    kSortSummaryMoved,
    kSortSummaryMissing,
    kSortSummaryTaken,
    kSortSummaryIncomplete,
    kSortSummaryLinks,
    kSortSummaryInUse,
    kSortWouldStop,
    kSortStopped,
    kSortUndoHint,
    kNoListedFileFound,
    kNotUtf8Hint,
    kReadAsWindowsJapanese,
    kOverLongLine,
    kOverLongLines,
    kAndMore,
    kNoRunRecorded,
    kSuggestUnavailable,
    kUsageError,
    kNoCommand,
    kUnknownCommand,
    kUnknownOption,
    kNeedsFileName,
    kWrongArgumentCount,
    kScanNeedsOutput,
    kJsonNeedsDryRun,
    kUsage,
    kUsageIntro,
    kUsageCommands,
    kUsageOptions,
    kUsageScan,
    kUsageRename,
    kUsageSort,
    kUsageSuggest,
    kUsageUndo,
    kUsageHistory,
    kCount
};

// The phrase's words in `language`.
std::string_view Words(Phrase phrase, Language language);

// The phrase with its "{}" filled in turn by `values`.
std::string Say(Phrase phrase, Language language,
                std::initializer_list<std::string_view> values = {});

// "{}" filled in turn; a "{}" beyond the values stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace musictidy
