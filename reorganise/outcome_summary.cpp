#include "reorganise/outcome_summary.h"

#include <algorithm>
#include <array>
#include <utility>

namespace musictidy {

namespace {

using Reason = RowOutcome::Reason;

constexpr std::array<std::pair<Reason, const char*>, 9> kReasonTexts = {{
    {Reason::kNotFound, "ファイルが見つからない"},
    {Reason::kTargetExists, "同じ名前のファイルが既にある"},
    {Reason::kSameName, "名前が変わらない"},
    {Reason::kNoEnglishName, "英語名が空"},
    {Reason::kNotMusic, "MP3・M4Aファイルではない"},
    {Reason::kIncomplete, "フォルダかファイル名が空"},
    {Reason::kFailed, "失敗"},
    {Reason::kLink, "シンボリックリンク"},
    {Reason::kInUse, "ほかのプログラムが使用中"},
}};

const char* ReasonText(Reason reason) {
    for (const auto& [known, text] : kReasonTexts) {
        if (known == reason) {
            return text;
        }
    }
    return "";
}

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

std::string OutcomeSummary(const std::vector<RowOutcome>& outcomes, int listed_rows) {
    std::string text;
    for (const auto& [reason, label] : kReasonTexts) {
        const auto count = std::count_if(
            outcomes.begin(), outcomes.end(),
            [reason = reason](const RowOutcome& row) { return row.reason == reason; });
        if (count > 0) {
            text += std::string("\r\n") + label + ": " + std::to_string(count) + " 件";
        }
    }
    if (text.empty()) {
        return text;
    }
    text = "スキップまたは失敗した行があります。" + text;
    const auto missing = std::count_if(outcomes.begin(), outcomes.end(), [](const RowOutcome& row) {
        return row.reason == Reason::kNotFound;
    });
    if (listed_rows > 0 && missing * 2 > listed_rows) {
        text +=
            "\r\n\r\n一覧のファイルの多くが見つかりません。一覧がディスクの今の状態と合っていない"
            "おそれがあります (ファイル名書換の後に保存し直していない一覧など)。";
    }
    return text;
}

std::vector<RowOutcome> OutcomesForTable(std::vector<RowOutcome> outcomes) {
    std::stable_sort(
        outcomes.begin(), outcomes.end(),
        [](const RowOutcome& a, const RowOutcome& b) { return Rank(a.kind) < Rank(b.kind); });
    return outcomes;
}

std::string OutcomeText(const RowOutcome& outcome, bool dry_run) {
    switch (outcome.kind) {
        case RowOutcome::Kind::kDone:
            return dry_run ? "実行します" : "完了";
        case RowOutcome::Kind::kSkipped:
            return std::string("スキップ: ") + ReasonText(outcome.reason);
        case RowOutcome::Kind::kFailed:
            break;
    }
    return std::string(dry_run ? "失敗します: " : "失敗: ") + outcome.message;
}

}  // namespace musictidy
