/*
 * Turns the outcome of each row of a rename, sort or suggestions run into text for the user, in
 * the chosen language. Reasons, outcomes and suggestion sources are all looked up as Phrase
 * patterns and filled in through Words and Say. kReasons fixes both which reasons the summary
 * counts and the order it lists them in. OutcomesForTable only reorders rows; the text functions
 * then format each row on its own.
 */
#include "messages/outcome_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "messages/phrase.h"
#include "model/column.h"

namespace musictidy {

namespace {

using Reason = RowOutcome::Reason;

// In the order the summary lists them.
constexpr std::array<std::pair<Reason, Phrase>, 9> kReasons = {{
    {Reason::kNotFound, Phrase::kReasonNotFound},
    {Reason::kTargetExists, Phrase::kReasonTargetExists},
    {Reason::kSameName, Phrase::kReasonSameName},
    {Reason::kNoEnglishName, Phrase::kReasonNoEnglishName},
    {Reason::kNotMusic, Phrase::kReasonNotMusic},
    {Reason::kIncomplete, Phrase::kReasonIncomplete},
    {Reason::kFailed, Phrase::kReasonFailed},
    {Reason::kLink, Phrase::kReasonLink},
    {Reason::kInUse, Phrase::kReasonInUse},
}};

// Sort key for the table: failed 0, skipped 1, done 2. kDone breaks to the final return, so any
// kind the switch does not name also ranks 2.
int Rank(RowOutcome::Kind kind) {
    switch (kind) {
        case RowOutcome::Kind::kFailed:
            return 0;
        case RowOutcome::Kind::kSkipped:
            return 1;
        case RowOutcome::Kind::kDone:
            break;
    }
    return 2;
}

}  // namespace

// Linear search of kReasons. A reason missing from that table gives an empty string, so
// OutcomeText and OutcomeLine would show an empty reason.
std::string ReasonText(RowOutcome::Reason reason, Language language) {
    for (const auto& [known, phrase] : kReasons) {
        if (known == reason) {
            return std::string(Words(phrase, language));
        }
    }
    return {};
}

std::string OutcomeSummary(const std::vector<RowOutcome>& outcomes, int listed_rows,
                           Language language) {
    std::string text;
    // One pass over every outcome for each of the nine reasons. Only reasons with a non-zero count
    // get a line, and each line starts with "\r\n".
    for (const auto& [reason, phrase] : kReasons) {
        const auto count = std::count_if(
            outcomes.begin(), outcomes.end(),
            [reason = reason](const RowOutcome& row) { return row.reason == reason; });
        if (count > 0) {
            text.append("\r\n").append(Say(Phrase::kSummaryLine, language,
                                           {Words(phrase, language), std::to_string(count)}));
        }
    }
    // No reason was counted, so no heading is added and the empty string tells the caller there is
    // nothing to report.
    if (text.empty()) {
        return text;
    }
    // The heading goes on last, in front: every line already carries its own leading break.
    text = std::string(Words(Phrase::kSummaryHeading, language)) + text;
    const auto missing = std::count_if(outcomes.begin(), outcomes.end(), [](const RowOutcome& row) {
        return row.reason == Reason::kNotFound;
    });
    // The warning needs a strict majority. With 10 listed rows, 6 missing gives 12 > 10 and warns;
    // 5 missing gives 10, which does not. When listed_rows is zero or negative there is never a
    // warning.
    if (listed_rows > 0 && missing * 2 > listed_rows) {
        text.append("\r\n\r\n").append(std::string(Words(Phrase::kSummaryMostMissing, language)));
    }
    return text;
}

// stable_sort keeps list order within each rank. With done A, failed B, skipped C, done D the
// result is B, C, A, D.
std::vector<RowOutcome> OutcomesForTable(std::vector<RowOutcome> outcomes) {
    std::stable_sort(
        outcomes.begin(), outcomes.end(),
        [](const RowOutcome& a, const RowOutcome& b) { return Rank(a.kind) < Rank(b.kind); });
    return outcomes;
}

std::string OutcomeText(const RowOutcome& outcome, bool dry_run, Language language) {
    switch (outcome.kind) {
        case RowOutcome::Kind::kDone:
            return std::string(
                Words(dry_run ? Phrase::kOutcomeWillBeDone : Phrase::kOutcomeDone, language));
        case RowOutcome::Kind::kSkipped:
            return Say(Phrase::kOutcomeSkipped, language, {ReasonText(outcome.reason, language)});
        case RowOutcome::Kind::kFailed:
            break;
    }
    // Failed rows, and any kind the switch does not name, get the row's own message rather than a
    // reason.
    return Say(dry_run ? Phrase::kOutcomeWillFail : Phrase::kOutcomeFailed, language,
               {outcome.message});
}

std::string OutcomeLine(const RowOutcome& outcome, bool sort, Language language) {
    switch (outcome.kind) {
        case RowOutcome::Kind::kDone:
            return Say(sort ? Phrase::kLineMove : Phrase::kLineRename, language,
                       {outcome.from, outcome.to});
        case RowOutcome::Kind::kSkipped:
            // Names the taken target only when one is known; otherwise falls back to the plain
            // skip line with the reason.
            if (outcome.reason == Reason::kTargetExists && !outcome.to.empty()) {
                return Say(Phrase::kLineSkipTaken, language, {outcome.from, outcome.to});
            }
            return Say(Phrase::kLineSkip, language,
                       {outcome.from, ReasonText(outcome.reason, language)});
        case RowOutcome::Kind::kFailed:
            break;
    }
    return Say(Phrase::kLineFail, language, {outcome.from, outcome.message});
}

std::string SuggestFillLine(const SuggestFill& fill, Language language) {
    const std::string_view column = Words(
        fill.column == Column::kEnglishFileName ? Phrase::kEnglishFileName : Phrase::kEnglishArtist,
        language);
    const std::string row = std::to_string(fill.row);
    // When there is no suggestion, there is no text or source to show, so only the row, the column
    // and the source name are filled in.
    if (!fill.suggestion) {
        return Say(Phrase::kLineCannotRomanise, language, {row, column, fill.source});
    }
    return Say(fill.left_empty ? Phrase::kLineLeftAsGuess : Phrase::kLineFill, language,
               {row, column, fill.source, fill.suggestion->text,
                SuggestionSourceText(*fill.suggestion, language)});
}

std::string SuggestionSourceText(const Suggestion& suggestion, Language language) {
    // Checks that the kSourceAsWritten to kSourceGuessLoanword range has one phrase per
    // SuggestionSource value. It checks only the count, not that the two orders match.
    static_assert(static_cast<int>(Phrase::kSourceGuessLoanword) -
                      static_cast<int>(Phrase::kSourceAsWritten) + 1 ==
                  static_cast<int>(SuggestionSource::kCount));
    // Offset from the first source phrase: a source with value 2 gives kSourceAsWritten + 2, which
    // in the phrase table is kSourceReadingTag.
    const auto phrase = static_cast<Phrase>(static_cast<int>(Phrase::kSourceAsWritten) +
                                            static_cast<int>(suggestion.mark.source));
    std::string text(Words(phrase, language));
    // For a guess between two readings, both spellings follow the source, as in " — Hiroshi /
    // Kan". The kSourceNumbered note is then appended with no separator, because each language's
    // pattern brings its own.
    if (!suggestion.mark.alternative.empty()) {
        text.append(" \u2014 ")
            .append(suggestion.text)
            .append(" / ")
            .append(suggestion.mark.alternative);
    }
    if (suggestion.mark.numbered) {
        text.append(Words(Phrase::kSourceNumbered, language));
    }
    return text;
}

}  // namespace musictidy
