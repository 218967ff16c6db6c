#include "messages/notice_text.h"

#include "messages/phrase.h"

namespace musictidy {

namespace {

std::string Number(long long value) {
    return std::to_string(value);
}

std::string RenameText(const RenameCounts& counts, Language language) {
    std::string text =
        Say(Phrase::kRenameFinished, language,
            {Number(counts.succeeded), Number(counts.failed), Number(counts.skipped)});
    if (counts.failed > 0) {
        text.append("\r\n").append(Say(Phrase::kLastError, language, {counts.last_error}));
    }
    return text;
}

std::string SortText(const SortCounts& counts, Language language) {
    return std::string(
        Words(counts.stopped_at > 0 ? Phrase::kSortStoppedByUser : Phrase::kSortDone, language));
}

std::string UndoText(const UndoCounts& counts, Language language) {
    const Phrase heading = counts.dry_run   ? Phrase::kUndoTried
                           : counts.stopped ? Phrase::kUndoStoppedByUser
                                            : Phrase::kUndoFinished;
    std::string text = std::string(Words(heading, language)) + "\r\n" +
                       Say(Phrase::kUndoCounts, language,
                           {Number(counts.succeeded), Number(counts.failed), Number(counts.skipped),
                            Number(counts.folders_removed)});
    if (counts.failed > 0) {
        text.append("\r\n").append(Say(Phrase::kLastError, language, {counts.last_error}));
    }
    if (counts.not_back > 0 && !counts.dry_run) {
        text.append("\r\n").append(Say(Phrase::kUndoNotBack, language, {Number(counts.not_back)}));
    }
    if (!counts.record_error.empty()) {
        text.append("\r\n").append(Say(Phrase::kUndoNotRecorded, language, {counts.record_error}));
    }
    return text;
}

std::string SuggestText(const SuggestCounts& counts, Language language) {
    const Phrase heading = counts.dry_run   ? Phrase::kSuggestTried
                           : counts.stopped ? Phrase::kSuggestStoppedByUser
                                            : Phrase::kSuggestFinished;
    std::string text = std::string(Words(heading, language)) + "\r\n" +
                       Say(Phrase::kSuggestCounts, language,
                           {Number(counts.file_names_filled), Number(counts.artists_filled),
                            Number(counts.not_romanised)});
    if (counts.guesses > 0) {
        text.append("\r\n").append(
            Say(counts.sure_only ? Phrase::kSuggestGuessesLeft : Phrase::kSuggestGuesses, language,
                {Number(counts.guesses)}));
    }
    return text;
}

// Why something could not be kept: the system's reason, or that there is no
// folder to keep it in.
std::string Why(const std::string& reason, Language language) {
    return reason.empty() ? std::string(Words(Phrase::kNoStateFolder, language)) : reason;
}

}  // namespace

std::string NoticeText(const Notice& notice, Language language) {
    using Kind = Notice::Kind;
    switch (notice.kind) {
        case Kind::kFolderSelected:
            return Say(Phrase::kFolderSelected, language, {notice.text});
        case Kind::kPickFolderFirst:
            return std::string(Words(Phrase::kPickFolderFirst, language));
        case Kind::kFilesFound:
            return Say(Phrase::kFilesFound, language, {Number(notice.number)});
        case Kind::kListSaved:
            return std::string(Words(Phrase::kListSaved, language));
        case Kind::kListLoaded:
            return Say(Phrase::kListLoaded, language, {Number(notice.number)});
        case Kind::kListWasWindowsJapanese:
            return std::string(Words(Phrase::kListWasWindowsJapanese, language));
        case Kind::kListRestored:
            return Say(Phrase::kListRestored, language, {Number(notice.number)});
        case Kind::kSortDestination:
            return Say(Phrase::kSortDestination, language, {notice.text});
        case Kind::kSortRows:
            return Say(Phrase::kSortRows, language, {Number(notice.number)});
        case Kind::kSortFinished:
            return SortText(std::get<SortCounts>(notice.details), language);
        case Kind::kRenameFinished:
            return RenameText(std::get<RenameCounts>(notice.details), language);
        case Kind::kUndoFinished:
            return UndoText(std::get<UndoCounts>(notice.details), language);
        case Kind::kSuggestFinished:
            return SuggestText(std::get<SuggestCounts>(notice.details), language);
        case Kind::kNoDictionaries:
            return std::string(Words(Phrase::kNoDictionaries, language));
        case Kind::kJournalNotWritten:
            return Say(Phrase::kJournalNotWritten, language, {Why(notice.text, language)});
        case Kind::kNamesNotRecorded:
            return Say(Phrase::kNamesNotRecorded, language, {Why(notice.text, language)});
    }
    return {};
}

}  // namespace musictidy
