// Both front ends' words: every phrase in both languages, the same values in
// each, and the failures and locales as the command line meets them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "messages/failure_text.h"
#include "messages/locale_language.h"
#include "messages/notice_text.h"
#include "messages/phrase.h"
#include "messages/run_text.h"

namespace musictidy {
namespace {

// The search resumes two bytes past each hit, so "{}{}" counts 2 and "{{}}" counts 1.
int Slots(std::string_view text) {
    int count = 0;
    for (auto at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) {
        ++count;
    }
    return count;
}

// Kana, kanji and the full-width forms: what no English sentence holds.
bool HasJapanese(std::string_view text) {
    // `std::regex` runs over raw bytes here, not characters. One matching byte anywhere is enough
    // for the text to count as Japanese.
    static const std::regex japanese("\xE3[\x80-\x83]|[\xE4-\xE9]|\xEF[\xBC-\xBD]");
    return std::regex_search(text.begin(), text.end(), japanese);
}

TEST(Phrases, EachHasBothLanguagesWithTheSameValues) {
    // This assumes Phrase values run contiguously from 0 to `kCount`. Equal slot counts mean
    // FillIn puts the same number of values into each language.
    for (int i = 0; i < static_cast<int>(Phrase::kCount); ++i) {
        const auto phrase = static_cast<Phrase>(i);
        const std::string_view japanese = Words(phrase, Language::kJapanese);
        const std::string_view english = Words(phrase, Language::kEnglish);
        SCOPED_TRACE(std::string(english));
        EXPECT_FALSE(japanese.empty());
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(Slots(japanese), Slots(english)) << japanese;
        EXPECT_FALSE(HasJapanese(english));
    }
}

TEST(Phrases, ValuesGoInTurnAndMissingOnesLeaveTheirMarks) {
    // Values fill marks left to right. A mark with no value stays as "{}", and surplus values are
    // dropped. An inserted value is not scanned again for marks.
    EXPECT_EQ(FillIn("{} -> {}", {"a", "b"}), "a -> b");
    EXPECT_EQ(FillIn("{} -> {}", {"a"}), "a -> {}");
    EXPECT_EQ(FillIn("none", {"a"}), "none");
    EXPECT_EQ(FillIn("{}{}", {"{}", "x"}), "{}x");  // a value is never read as a mark
}

// Numbers pass through unchanged, even -1. Lines break with CRLF. The last error text is shown as
// given, so it stays Japanese in the English message.
TEST(Notices, TheWindowsMessagesStayWordForWord) {
    RenameCounts renamed;
    renamed.succeeded = 2;
    renamed.failed = 1;
    renamed.last_error = "アクセスが拒否されました。";
    const struct {
        Notice notice;
        const char* japanese;
        const char* english;
    } cases[] = {
        {{.kind = Notice::Kind::kFilesFound, .number = 0}, "検索件数：0", "Files found: 0"},
        {{.kind = Notice::Kind::kListLoaded, .number = -1},
         "CSVファイルを読み込みました。\r\nデータ件数：-1件",
         "The list file was read.\r\nRows: -1"},
        {{.kind = Notice::Kind::kRenameFinished, .details = renamed},
         "ファイル名の変更が終了しました。\r\n成功: 2 件\r\n失敗: 1 件\r\nスキップ: 0 件\r\n"
         "最後のエラー: アクセスが拒否されました。",
         "Renaming has finished.\r\nSucceeded: 2\r\nFailed: 1\r\nSkipped: 0\r\nLast error: "
         "アクセスが拒否されました。"},
        {{.kind = Notice::Kind::kSortFinished, .details = SortCounts{.stopped_at = 3}},
         "アーティスト別の整理を中止しました。",
         "Sort by artist was stopped."},
        {{.kind = Notice::Kind::kJournalNotWritten},
         "元に戻すための記録を書き込めませんでした。この実行は元に戻せません。\r\n"
         "記録するフォルダがありません (HOME も XDG_STATE_HOME もありません)",
         "The record for undo could not be written: this run cannot be undone.\r\nthere is no "
         "folder to keep it in (neither HOME nor XDG_STATE_HOME is set)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoticeText(c.notice, Language::kJapanese), c.japanese);
        EXPECT_EQ(NoticeText(c.notice, Language::kEnglish), c.english);
    }
}

// Only a count of exactly one takes the singular. `never_recorded` overrides any count with "?".
TEST(Runs, OneMoveIsNotMoves) {
    Journal journal;
    journal.moves.resize(1);
    EXPECT_EQ(RunMovesText(journal, Language::kEnglish), "1 move");
    EXPECT_EQ(RunMovesText(journal, Language::kJapanese), "1 件");
    journal.moves.resize(2);
    EXPECT_EQ(RunMovesText(journal, Language::kEnglish), "2 moves");
    journal.never_recorded = true;
    EXPECT_EQ(RunMovesText(journal, Language::kEnglish), "?");
}

// Only the system's Japanese wording is translated. Bracketed paths, the quoted file name,
// trailing error text and even the space before CRLF are kept. Asking for Japanese returns the
// input unchanged.
TEST(Failures, InEnglishTheSystemsJapaneseTextsGiveWayPathsKept) {
    const struct {
        const char* japanese;
        const char* english;
    } cases[] = {
        {"指定されたパスが見つかりません\r\n[/m/x]",
         "The system cannot find the path specified\r\n[/m/x]"},
        {"指定されたファイルが見つかりません \r\n[/m/さくら.mp3]",
         "The system cannot find the file specified \r\n[/m/さくら.mp3]"},
        {"ファイル \"/m/l.csv\" を作成できません。Permission denied",
         "The file \"/m/l.csv\" cannot be created. Permission denied"},
        {"ストリームへの書き込みエラー: No space left on device",
         "Error writing to the stream: No space left on device"},
        {"Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません",
         "No mapping for the Unicode character exists in the target multi-byte code page"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureText(c.japanese, Language::kEnglish), c.english);
        EXPECT_EQ(FailureText(c.japanese, Language::kJapanese), c.japanese);
    }
}

// LC_ALL comes before LC_MESSAGES, which comes before LANG, and the first non-empty one decides.
// "C" or "en_GB" there wins over a Japanese LANG. "ja" alone or followed by "_" counts as
// Japanese; "jam" does not.
TEST(Locale, JapaneseOnlyWhereTheFirstSetVariableSaysJapanese) {
    const struct {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        Language expected;
    } cases[] = {
        {"", "", "ja_JP.UTF-8", Language::kJapanese},
        {"", "", "ja", Language::kJapanese},
        {"ja_JP.eucJP", "", "C", Language::kJapanese},
        {"", "ja_JP.UTF-8", "en_US.UTF-8", Language::kJapanese},
        {"C", "", "ja_JP.UTF-8", Language::kEnglish},
        {"", "en_GB.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
        {"", "", "", Language::kEnglish},
        {"", "", "jam", Language::kEnglish},  // not Japanese, though it starts alike
        {"", "", "POSIX", Language::kEnglish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.lc_all, c.lc_messages, c.lang), c.expected)
            << c.lc_all << " / " << c.lc_messages << " / " << c.lang;
    }
}

}  // namespace
}  // namespace musictidy
