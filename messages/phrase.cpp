/*
 * Keeps every message the program shows, in Japanese and English, in one table fixed at compile
 * time with one Entry per Phrase, and turns a Phrase into text. Words picks an entry by the
 * enumerator's numeric value, which is valid because the static_assert on InOrder proves that
 * entry i belongs to phrase i and that every phrase has one. Say fetches a pattern through Words
 * and hands it to FillIn, which replaces each "{}" with the next value. Code elsewhere, such as
 * SuggestionSourceText, computes Phrase values by adding to an enumerator, so the enumeration's
 * order matters and the table must follow it.
 */
#include "messages/phrase.h"

#include <array>

namespace musictidy {

namespace {

// One row of the table: a phrase and its pattern in each language. Say fills both languages from
// the same list of values, in order. So where one language's pattern takes several values, such as
// kRefusedUnrecorded with three, its marks must stand for the same values in the same order as in
// the other language, or the words would land in the wrong places.
struct Entry {
    // Read only by InOrder at compile time. Words finds an entry by position and never looks at
    // this field, so a wrong value here would fail the build rather than show the wrong message.
    Phrase phrase;
    // The pattern returned for Language::kJapanese. Line breaks are part of the pattern itself:
    // "\r\n" in the window messages and "\n" in the command-line usage texts. FillIn copies them
    // through unchanged.
    std::string_view japanese;
    // The pattern returned for every Language value other than kJapanese, as Words decides.
    std::string_view english;
};

// In the enumeration's order, which the compiler checks below.
constexpr Entry kEntries[] = {
    {Phrase::kFolderSelected, "選択したフォルダ：{}", "Folder chosen: {}"},
    {Phrase::kPickFolderFirst, "先にフォルダを選んでください。", "Choose a folder first."},
    {Phrase::kFilesFound, "検索件数：{}", "Files found: {}"},
    {Phrase::kListSaved, "CSVファイルを保存しました。", "The list file was saved."},
    {Phrase::kListLoaded, "CSVファイルを読み込みました。\r\nデータ件数：{}件",
     "The list file was read.\r\nRows: {}"},
    {Phrase::kListRestored, "前回終了時の一覧を復元しました。\r\nデータ件数：{}件",
     "The list of the last session was brought back.\r\nRows: {}"},
    {Phrase::kListWasWindowsJapanese,
     "このCSVファイルは UTF-8 ではなかったため、Windows の日本語 (Shift_JIS、Excel の"
     "「CSV (コンマ区切り)」の形式) として読み込みました。CSV保存では UTF-8 で保存します。",
     "This list file was not UTF-8, so it was read as Windows Japanese (Shift_JIS, as Excel's "
     "\"CSV (Comma delimited)\" saves it). Save CSV writes it as UTF-8."},
    {Phrase::kSortDestination, "保存先：{}", "Destination: {}"},
    {Phrase::kSortRows, "一覧の行数：{}", "Rows in the list: {}"},
    {Phrase::kSortDone, "アーティスト別の整理が完了しました。", "Sort by artist is complete."},
    {Phrase::kSortStoppedByUser, "アーティスト別の整理を中止しました。",
     "Sort by artist was stopped."},
    {Phrase::kRenameFinished,
     "ファイル名の変更が終了しました。\r\n成功: {} 件\r\n失敗: {} 件\r\nスキップ: {} 件",
     "Renaming has finished.\r\nSucceeded: {}\r\nFailed: {}\r\nSkipped: {}"},
    {Phrase::kLastError, "最後のエラー: {}", "Last error: {}"},
    {Phrase::kUndoFinished, "元に戻す処理が終了しました。", "Undo has finished."},
    {Phrase::kUndoStoppedByUser, "元に戻す処理を中止しました。", "Undo was stopped."},
    {Phrase::kUndoTried, "元に戻す処理を試しました（何も移動していません）。",
     "Undo was tried: nothing was moved back."},
    {Phrase::kUndoCounts, "成功: {} 件\r\n失敗: {} 件\r\nスキップ: {} 件\r\nフォルダの削除: {} 件",
     "Succeeded: {}\r\nFailed: {}\r\nSkipped: {}\r\nFolders removed: {}"},
    {Phrase::kUndoNotBack,
     "まだ戻っていないファイル: {} 件 (もう一度元に戻すと、残りだけを試します)",
     "Files not back yet: {} (undo again to try only those)"},
    {Phrase::kUndoNotRecorded, "元に戻した記録を書き込めませんでした: {}",
     "What was taken back could not be recorded: {}"},
    {Phrase::kSuggestFinished, "英語名を補完しました。", "English names were filled in."},
    {Phrase::kSuggestTried, "英語名の補完を試しました（一覧は変えていません）。",
     "English names were tried: the list was not changed."},
    {Phrase::kSuggestStoppedByUser, "英語名の補完を中止しました。ここまでの補完は残っています。",
     "Filling in English names was stopped; what was filled so far stays."},
    {Phrase::kSuggestCounts,
     "英語ファイル名：{}件\r\n英語アーティスト名：{}件\r\nローマ字にできなかった名前：{}件",
     "English file names: {}\r\nEnglish artist names: {}\r\nNames that could not be "
     "romanised: {}"},
    {Phrase::kSuggestGuesses, "うち推測: {} 件", "Of them guesses: {}"},
    {Phrase::kSuggestGuessesLeft, "推測のため空欄のまま: {} 件", "Left empty as guesses: {}"},
    {Phrase::kSuggestGuessKey, "F8 で順に確認できます", "F8 goes from guess to guess"},
    {Phrase::kNoDictionaries,
     "人名・語・外来語の辞書（ENAMDICT、EDICT、KANJIDIC）が見つからなかったため、MeCab "
     "の読みだけで補完しました。人名の読みとカタカナ英語はローマ字のままのことがあります。",
     "The dictionaries of names, words and loanwords (ENAMDICT, EDICT and KANJIDIC) were not "
     "found, so the "
     "names were made from MeCab's readings alone. Persons' names and katakana English may "
     "stay in romaji."},
    {Phrase::kJournalNotWritten,
     "元に戻すための記録を書き込めませんでした。この実行は元に戻せません。\r\n{}",
     "The record for undo could not be written: this run cannot be undone.\r\n{}"},
    {Phrase::kNamesNotRecorded,
     "使った英語名を記録できませんでした（次の補完では使われません）。\r\n{}",
     "The English names used could not be recorded (the next suggestions will not use "
     "them).\r\n{}"},
    {Phrase::kNoStateFolder, "記録するフォルダがありません (HOME も XDG_STATE_HOME もありません)",
     "there is no folder to keep it in (neither HOME nor XDG_STATE_HOME is set)"},
    {Phrase::kReasonNotFound, "ファイルが見つからない", "no such file"},
    {Phrase::kReasonTargetExists, "同じ名前のファイルが既にある", "the new name is taken"},
    {Phrase::kReasonSameName, "名前が変わらない", "same name"},
    {Phrase::kReasonNoEnglishName, "英語名が空", "no English name"},
    {Phrase::kReasonNotMusic, "MP3・M4Aファイルではない", "not an MP3 or M4A file"},
    {Phrase::kReasonIncomplete, "フォルダかファイル名が空", "no folder or file name"},
    {Phrase::kReasonFailed, "失敗", "failed"},
    {Phrase::kReasonLink, "シンボリックリンク", "a symbolic link, left where it is"},
    {Phrase::kReasonInUse, "ほかのプログラムが使用中", "held open by another program"},
    {Phrase::kOutcomeWillBeDone, "実行します", "will be done"},
    {Phrase::kOutcomeDone, "完了", "done"},
    {Phrase::kOutcomeSkipped, "スキップ: {}", "skipped: {}"},
    {Phrase::kOutcomeWillFail, "失敗します: {}", "will fail: {}"},
    {Phrase::kOutcomeFailed, "失敗: {}", "failed: {}"},
    {Phrase::kSummaryHeading, "スキップまたは失敗した行があります。",
     "Some rows were skipped or failed."},
    {Phrase::kSummaryLine, "{}: {} 件", "{}: {}"},
    {Phrase::kSummaryMostMissing,
     "一覧のファイルの多くが見つかりません。一覧がディスクの今の状態と合っていない"
     "おそれがあります (ファイル名書換の後に保存し直していない一覧など)。",
     "Most of the listed files were not found. The list may not match the disk any more (a "
     "list not saved again after a rename, for example)."},
    {Phrase::kLineRename, "名前変更 {} -> {}", "rename {} -> {}"},
    {Phrase::kLineMove, "移動 {} -> {}", "move {} -> {}"},
    {Phrase::kLineSkip, "スキップ {}: {}", "skip {}: {}"},
    {Phrase::kLineSkipTaken, "スキップ {}: {} は既にあります", "skip {}: {} already exists"},
    {Phrase::kLineFail, "失敗 {}: {}", "fail {}: {}"},
    {Phrase::kLineFill, "補完 {}行目 {}: {} -> {} ({})", "fill row {} {}: {} -> {} ({})"},
    {Phrase::kLineCannotRomanise, "スキップ {}行目 {}: {}: ローマ字にできません",
     "skip row {} {}: {}: cannot romanise"},
    {Phrase::kLineLeftAsGuess, "空欄のまま {}行目 {}: {} -> {} ({})",
     "left empty row {} {}: {} -> {} ({})"},
    {Phrase::kSourceAsWritten, "ローマ字のまま", "as written"},
    {Phrase::kSourceRemembered, "以前の修正 (names.tsv)", "your earlier correction (names.tsv)"},
    {Phrase::kSourceReadingTag, "読みタグ", "reading tag"},
    {Phrase::kSourceLibrarySpelling, "ライブラリ内の綴り", "the library's own spelling"},
    {Phrase::kSourceKnownArtist, "既知のアーティスト名", "known artist"},
    {Phrase::kSourceKnownTitle, "既知の曲名", "known song title"},
    {Phrase::kSourcePersonsName, "ENAMDICT の人名", "ENAMDICT person"},
    {Phrase::kSourceDictionaryWord, "EDICT の語", "EDICT word"},
    {Phrase::kSourceReading, "MeCab の読み", "MeCab reading"},
    {Phrase::kSourceGuessTwoReadings, "推測: 読みが二通りあります", "guess: two readings"},
    {Phrase::kSourceGuessNameSplit, "推測: 人名の読みが二通りあります",
     "guess: two readings of a name"},
    {Phrase::kSourceGuessKanjiAlone, "推測: 漢字を一字ずつ読みました",
     "guess: kanji read one by one"},
    {Phrase::kSourceGuessNumber, "推測: 数と助数詞の読み", "guess: a number with a counter"},
    {Phrase::kSourceGuessLoanword, "推測: 外来語の英語が確かではありません",
     "guess: the loanword's English is unsure"},
    {Phrase::kSourceNumbered, "（同じフォルダに同じ名前があるため番号を付けました）",
     "; numbered, as another file of its folder has the name"},
    {Phrase::kEnglishFileName, "英語ファイル名", "English file name"},
    {Phrase::kEnglishArtist, "英語アーティスト名", "English artist"},
    {Phrase::kStepCreateFolder, "フォルダ作成 {}", "create folder {}"},
    {Phrase::kStepRestore, "戻す {} -> {}", "restore {} -> {}"},
    {Phrase::kStepAlreadyBack, "戻し済み {}", "back {}: already there"},
    {Phrase::kStepRemoveLeftover, "削除 {}: 止まった実行が残したもの",
     "remove {}: left by a stopped run"},
    {Phrase::kStepRemoveFolder, "フォルダ削除 {}", "remove folder {}"},
    {Phrase::kStepKeepFolder, "フォルダを残す {}: {}", "keep folder {}: {}"},
    {Phrase::kStepSkip, "スキップ {}: {}", "skip {}: {}"},
    {Phrase::kStepFail, "失敗 {}: {}", "fail {}: {}"},
    {Phrase::kStepNoteCutShort, "注意: 記録の最後の行が途中で切れているため、読み飛ばします",
     "note: the journal's last record was cut short and is passed over"},
    {Phrase::kStepNoteStoppedRecording,
     "注意: この実行は {} に記録できなくなりました。それ以降の移動は元に戻せません",
     "note: the run stopped recording at {}: what it moved after that cannot be undone"},
    {Phrase::kWhyNoLongerThere, "もうありません", "no longer there"},
    {Phrase::kWhyReplaced, "別のファイルに置き換えられています", "replaced by another file"},
    {Phrase::kWhyOldPlaceTaken, "{} は既に使われています", "{} is taken"},
    {Phrase::kWhyInUse, "ほかのプログラムが使用中", "held open by another program"},
    {Phrase::kWhyNotEmpty, "空ではありません", "not empty"},
    {Phrase::kRefusedInUse,
     "この実行はまだ続いているか、別の「元に戻す」が進行中です。終わってからもう一度お試しく"
     "ださい。何も変更していません。\r\n[{}]",
     "This run is still going, or another undo is. Try again once it has ended; nothing was "
     "changed.\r\n[{}]"},
    {Phrase::kRefusedUndoneAlready, "この実行は {} に元に戻し済みです。何も変更していません。",
     "This run was undone already ({}); nothing was changed."},
    {Phrase::kRefusedUnrecorded,
     "この実行 ({}, {}) は記録を書き込めなかったため、元に戻せません。それより前の実行は、"
     "履歴から選んで元に戻せます。\r\n[{}]",
     "This run ({}, {}) could not be recorded, so it cannot be undone. An older run is undone "
     "by naming its journal (see musictidy-cli history).\r\n[{}]"},
    {Phrase::kRefusedNotAJournal, "元に戻すための記録ではありません。\r\n[{}]",
     "This is not a musictidy journal.\r\n[{}]"},
    {Phrase::kNoRunToUndo,
     "元に戻せる実行はありません。記録された実行はどれも元に戻し済みです。\r\n[{}]",
     "No run to undo: every run recorded in {} is undone already, or none was recorded."},
    {Phrase::kRunRename, "ファイル名書換", "rename"},
    {Phrase::kRunSort, "アーティスト別整理", "sort"},
    {Phrase::kStateNotRecorded, "記録なし (元に戻せません)", "not recorded"},
    {Phrase::kStateRunning, "実行中", "running"},
    {Phrase::kStateUndone, "元に戻し済み ({})", "undone {}"},
    {Phrase::kStatePartlyUndone, "一部を元に戻し済み ({} / {} 件)", "partly undone ({} of {})"},
    {Phrase::kStateNotUndone, "元に戻していません", "not undone"},
    {Phrase::kStateUnreadable, "読み取れません", "unreadable"},
    {Phrase::kOneMove, "1 件", "1 move"},
    {Phrase::kMoves, "{} 件", "{} moves"},
    {Phrase::kUndoWillTakeBack, "元に戻す予定: {}", "Would undo: {}"},
    {Phrase::kUndoTakingBack, "元に戻します: {}", "Undoing: {}"},
    {Phrase::kTakenBackAlready, " (うち {} 件は元に戻し済み)", " ({} taken back already)"},
    {Phrase::kDryRunNothingRenamed, "（試しただけです: 名前は何も変えていません）",
     "(a dry run: nothing was renamed)"},
    {Phrase::kDryRunNothingMoved, "（試しただけです: 何も移動していません）",
     "(a dry run: nothing was moved)"},
    {Phrase::kNothingRenamedListKept, "名前を変えたファイルはありません: {} は元のままです。",
     "No file was renamed: {} is left as it was."},
    {Phrase::kListKeptWrittenBeside,
     "{} は元のままです: 書き直すと、一覧の形式に収まらないもの (独自の見出し、余分な列、"
     "セル内の改行、別の引用符や改行コード) が失われるためです。\n変更した一覧は {} "
     "に保存しました。",
     "{} is left as it was: rewriting it would lose what the list format cannot hold (a header "
     "of its own, extra columns, line breaks in cells, other quoting or line ends).\nThe "
     "changed list was saved as {}"},
    {Phrase::kSortSummaryMoved, "移動: {}", "Moved: {}"},
    {Phrase::kSortSummaryMissing, "スキップ (ファイルが見つからない): {}",
     "Skipped, no such file: {}"},
    {Phrase::kSortSummaryTaken, "スキップ (移動先に同じ名前がある): {}",
     "Skipped, target exists: {}"},
    {Phrase::kSortSummaryIncomplete, "スキップ (フォルダかファイル名が空): {}",
     "Skipped, no folder or file name: {}"},
    {Phrase::kSortSummaryLinks, "スキップ (シンボリックリンク): {}",
     "Skipped, a symbolic link: {}"},
    {Phrase::kSortSummaryInUse, "スキップ (ほかのプログラムが使用中): {}",
     "Skipped, held open by another program: {}"},
    {Phrase::kSortWouldStop,
     "整理はここで止まります: それまでに移動するファイル {} 件、処理しない行 {} 件。"
     "何も移動していません。",
     "The sort would stop there: files moved before it: {}, rows not reached: {}. Nothing was "
     "moved."},
    {Phrase::kSortStopped,
     "整理はここで止まりました: それまでに移動したファイル {} 件、処理していない行 {} 件。",
     "The sort stopped there: files moved before it: {}, rows not reached: {}."},
    {Phrase::kSortUndoHint, "移動したファイルは `musictidy-cli undo` で元に戻せます。",
     "`musictidy-cli undo` takes the moved files back."},
    {Phrase::kNoListedFileFound,
     "警告: {} に載っているファイルが一つも見つかりません。一覧がディスクと合っていない"
     "おそれがあります (保存してからファイルを移動や名前変更しましたか？)",
     "warning: none of the files that {} lists was found; the list may not match the disk "
     "(were the files moved or renamed since it was saved?)"},
    {Phrase::kNotUtf8Hint,
     "{} は UTF-8 のテキストではありません。表計算ソフトで開き、「CSV UTF-8」で保存し直してく"
     "ださい。",
     "{} is not UTF-8 text: open it in the spreadsheet and save it as \"CSV UTF-8\"."},
    {Phrase::kReadAsWindowsJapanese,
     "注意: {} は UTF-8 ではないため、Windows の日本語 (Shift_JIS、Excel の「CSV "
     "(コンマ区切り)」の形式) として読みました。このプログラムが書く一覧は UTF-8 です。",
     "note: {} is not UTF-8: it was read as Windows Japanese (Shift_JIS, as Excel's \"CSV "
     "(Comma delimited)\" saves it). Lists this program writes are UTF-8."},
    {Phrase::kOverLongLine,
     "警告: {}: {} 行目の項目が六つを超えています。七つ目からは読み飛ばしました。コンマ以外の"
     "区切りでセルを分けた表計算ソフトがこうします。",
     "warning: {}: line {} has more than six fields; the fields beyond the sixth are "
     "ignored. A spreadsheet that split a cell at a separator other than the comma does this."},
    {Phrase::kOverLongLines,
     "警告: {}: {} 行目の項目が六つを超えています。七つ目からは読み飛ばしました。コンマ以外の"
     "区切りでセルを分けた表計算ソフトがこうします。",
     "warning: {}: lines {} have more than six fields; the fields beyond the sixth are "
     "ignored. A spreadsheet that split a cell at a separator other than the comma does this."},
    {Phrase::kAndMore, " ほか {} 行", " and {} more"},
    {Phrase::kNoRunRecorded, "記録された実行はありません ({})", "No run recorded in {}"},
    {Phrase::kSuggestUnavailable,
     "英語名の補完はこの版には含まれていません。MeCab と IPADIC 辞書が必要ですが、Windows "
     "版には入っていません。英語の列は手で埋めるか、Linux で suggest を実行してください。",
     "English name suggestions are not part of this build: they need MeCab and its IPADIC "
     "dictionary, which the Windows version does not include. Fill the English columns by "
     "hand, or run suggest on Linux."},
    {Phrase::kUsageError, "musictidy-cli: {}", "musictidy-cli: {}"},
    {Phrase::kNoCommand, "コマンドがありません", "no command given"},
    {Phrase::kUnknownCommand, "知らないコマンドです: {}", "unknown command: {}"},
    {Phrase::kUnknownOption, "知らないオプションです: {}", "unknown option: {}"},
    {Phrase::kNeedsFileName, "{} にはファイル名が必要です", "{} needs a file name"},
    {Phrase::kWrongArgumentCount, "{} の引数の数が違います", "wrong number of arguments for {}"},
    {Phrase::kScanNeedsOutput, "scan には -o LIST.csv が必要です", "scan needs -o LIST.csv"},
    {Phrase::kJsonNeedsDryRun, "--json は --dry-run と一緒に使います",
     "--json goes with --dry-run"},
    {Phrase::kUsage, "使い方: {}", "Usage: {}"},
    {Phrase::kUsageIntro,
     "使い方: musictidy-cli COMMAND ...\n"
     "音楽の整理: MP3・M4A ファイルを一覧にし、名前を変え、アーティスト別に整理します。\n"
     "ファイルを上書きすることはありません。実際の rename と sort はそれぞれ、元に戻すために\n"
     "$XDG_STATE_HOME/musictidy/journal (~/.local/state/musictidy/journal、Windows では\n"
     "%LOCALAPPDATA%\\musictidy\\journal) に記録されます。\n",
     "Usage: musictidy-cli COMMAND ...\n"
     "Tidies a music collection: lists MP3 and M4A files, renames them, sorts them by artist.\n"
     "Files are never overwritten. Each real rename and sort is recorded, for undo, in a\n"
     "journal under $XDG_STATE_HOME/musictidy/journal (~/.local/state/musictidy/journal;\n"
     "%LOCALAPPDATA%\\musictidy\\journal on Windows).\n"},
    {Phrase::kUsageCommands, "\nコマンド:\n", "\nCommands:\n"},
    {Phrase::kUsageOptions,
     "\nオプション:\n"
     "  --help     この説明 (COMMAND --help: そのコマンドの説明)\n"
     "  --version  プログラムの版\n"
     "  --json     history と --dry-run の結果を JSON で出力します\n",
     "\nOptions:\n"
     "  --help     this text (COMMAND --help: that command's text)\n"
     "  --version  the program's version\n"
     "  --json     history and --dry-run print their results as JSON\n"},
    {Phrase::kUsageScan,
     "musictidy-cli scan FOLDER -o LIST.csv [--suggest [--given-name-first]]\n"
     "  FOLDER の下のすべての MP3・M4A ファイルをアーティスト名とともに一覧にし、LIST.csv\n"
     "  に保存します。\n"
     "  --suggest  先に、suggest と同じく英語の列に候補を入れます。\n",
     "musictidy-cli scan FOLDER -o LIST.csv [--suggest [--given-name-first]]\n"
     "  Lists every MP3 and M4A file under FOLDER, with its artist, and saves the list as\n"
     "  LIST.csv.\n"
     "  --suggest  fills the English columns with suggestions first, as suggest does.\n"},
    {Phrase::kUsageRename,
     "musictidy-cli rename LIST.csv [--dry-run] [--json]\n"
     "  一覧の各ファイルの名前を、その行の英語ファイル名 (4 列目) に変えます。フォルダと拡張子\n"
     "  はそのままです。一つでも名前を変えたときは新しい名前を書き戻します。LIST.csv 自体に\n"
     "  書くのは、読んだ一覧についてこのプログラムが書くものとバイト単位で同じとき (書き直して\n"
     "  も何も失わないとき) だけで、そうでなければ LIST.csv は元のまま、一覧は隣の\n"
     "  LIST.renamed.csv に保存し、そう表示します。\n"
     "  --dry-run  行ごとに何が起きるかを表示し、何も変えません。\n",
     "musictidy-cli rename LIST.csv [--dry-run] [--json]\n"
     "  Renames each listed file to the English file name of its row (4th column), keeping\n"
     "  folder and extension. When at least one file was renamed, the new names are written\n"
     "  back: into LIST.csv itself only when its bytes are exactly what this program would\n"
     "  write for the list as it was read (so the rewrite loses nothing); otherwise LIST.csv\n"
     "  is left as it is and the list goes to LIST.renamed.csv beside it, as the output says.\n"
     "  --dry-run  shows what would happen, one line per row, and changes nothing.\n"},
    {Phrase::kUsageSort,
     "musictidy-cli sort LIST.csv DEST [--dry-run] [--json]\n"
     "  一覧の各ファイルを DEST/ARTIST に移動します。ARTIST はその行の英語アーティスト名\n"
     "  (5 列目、空なら \"Unknown Artist\") です。フォルダは必要に応じて作ります。\n"
     "  --dry-run  行ごとに何が起きるかを表示し、何も変えません。\n",
     "musictidy-cli sort LIST.csv DEST [--dry-run] [--json]\n"
     "  Moves each listed file into DEST/ARTIST, ARTIST being the English artist name of its\n"
     "  row (5th column; \"Unknown Artist\" when empty). Folders are created as needed.\n"
     "  --dry-run  shows what would happen, one line per row, and changes nothing.\n"},
    {Phrase::kUsageSuggest,
     "musictidy-cli suggest LIST.csv [--dry-run] [--json] [--guesses-only]\n"
     "                      [--given-name-first | --family-name-first]\n"
     "  空の英語ファイル名と英語アーティスト名 (4・5 列目) に、拡張子なしの名前とアーティスト\n"
     "  名から作った候補を入れます: 日本語はローマ字、人名は ENAMDICT の読み、カタカナ英語は\n"
     "  英語、全角英数字は半角。これまでの rename と sort で使った英語名が優先されます。それは\n"
     "  $XDG_DATA_HOME/musictidy/names.tsv (Windows では %APPDATA%\\musictidy\\names.tsv)\n"
     "  にあり、編集できるテキストファイルです。何か入っているセルは変えません。\n"
     "  一覧を書き戻すのは何かを入れたときだけで、書き戻し方は rename と同じです: 何も失わない\n"
     "  ときだけ LIST.csv に、そうでなければ隣の LIST.suggested.csv に書きます。\n"
     "  --dry-run  入れる候補をセルごとに、どこから来たか (ENAMDICT の人名、MeCab の読み、\n"
     "             推測 …) とともに表示し、何も変えません。\n"
     "  --guesses-only  確かな候補だけを入れ、推測 (読みが二通りある名前、一字ずつ読んだ漢字\n"
     "             など) は空欄のまま残して件数を表示します。\n"
     "  --given-name-first  人名を名・姓の順に書きます (\"Hikaru Utada\")。\n"
     "  --family-name-first  人名を姓・名の順に書きます (\"Utada Hikaru\"、最初の設定)。\n"
     "             選んだ順は覚えられ、次からも使われます "
     "(ウィンドウの右クリックメニューと共通)。\n",
     "musictidy-cli suggest LIST.csv [--dry-run] [--json] [--guesses-only]\n"
     "                      [--given-name-first | --family-name-first]\n"
     "  Fills each empty English file name and English artist name (4th and 5th columns)\n"
     "  with a suggestion made from the name without extension and the artist: Japanese in\n"
     "  romaji, persons' names as ENAMDICT reads them, English loanwords in English,\n"
     "  full-width letters as ASCII. The English names earlier renames and sorts ran with\n"
     "  come first: they are kept in $XDG_DATA_HOME/musictidy/names.tsv\n"
     "  (%APPDATA%\\musictidy\\names.tsv on Windows), a text file you may edit. Cells that\n"
     "  hold anything are never changed.\n"
     "  The list is written back only when something was filled, and as rename writes it:\n"
     "  into LIST.csv only when that loses nothing, else to LIST.suggested.csv beside it.\n"
     "  --dry-run  shows each cell it would fill, with where the suggestion comes from\n"
     "             (ENAMDICT person, MeCab reading, guess ...), and changes nothing.\n"
     "  --guesses-only  fills only the sure suggestions and leaves the guesses (names with\n"
     "             two likely readings, kanji read one by one ...) empty for you, counting\n"
     "             them.\n"
     "  --given-name-first  writes persons' names given name first (\"Hikaru Utada\").\n"
     "  --family-name-first  writes them family name first (\"Utada Hikaru\", the default).\n"
     "             The order chosen is remembered, here and in the window's context menu.\n"},
    {Phrase::kUsageUndo,
     "musictidy-cli undo [JOURNAL] [--dry-run] [--json]\n"
     "  JOURNAL が記録した rename か sort の実行を元に戻します (指定しなければ、まだ元に戻し\n"
     "  ていない一番新しい実行: 続けて undo すると一つずつさかのぼります)。どの実行かを表示\n"
     "  してから、各ファイルを新しいものから順に、何も上書きせずに戻し、その実行が作った\n"
     "  フォルダを空なら削除します。その後ほかのファイルに置き換えられたファイルはそのまま\n"
     "  です。戻せなかったものは記録に残り、次の undo はそれだけを試します。実行中の実行は\n"
     "  断ります。スキップか失敗があれば終了コードは 1 です。\n"
     "  --dry-run  ファイルごとに何が起きるかを表示し、何も変えません。\n",
     "musictidy-cli undo [JOURNAL] [--dry-run] [--json]\n"
     "  Takes back the run of rename or sort that JOURNAL recorded (when none is named, the\n"
     "  newest run not undone yet: undo after undo steps back run by run), after saying\n"
     "  which run it is: moves each file back, newest first, never\n"
     "  replacing anything, then removes the folders that run created where they are empty.\n"
     "  A file that another file has replaced since is left alone. What could not be taken\n"
     "  back stays recorded: a later undo tries only that. A run still going is refused.\n"
     "  Exits with 1 when any file was skipped or failed.\n"
     "  --dry-run  shows what would happen, one line per file, and changes nothing.\n"},
    {Phrase::kUsageHistory,
     "musictidy-cli history [--json]\n"
     "  記録された実行を古いものから表示します: 時刻、コマンド、移動したファイル数、状態\n"
     "  (元に戻していません、一部を元に戻し済み (N / M 件)、元に戻し済み、実行中、記録なし)\n"
     "  と記録のファイル。\n",
     "musictidy-cli history [--json]\n"
     "  Lists the recorded runs, oldest first: time, command, files moved, their state\n"
     "  (not undone, partly undone (N of M), undone, running, not recorded) and the journal.\n"},
};

// Walks the whole table at compile time. It returns true only when entry i carries the enumerator
// whose value is i and when the table has exactly Phrase::kCount rows. If an entry for value 4 is
// put at position 3, the loop stops at i = 3 and returns false.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        // Converts the entry's enumerator to its value, so this compares its position in the table
        // with the value it must have. Since every index from 0 holds its own value, there can be
        // no duplicate or missing phrase below the table's length.
        if (static_cast<std::size_t>(kEntries[i].phrase) != i) {
            return false;
        }
    }
    // The loop alone would pass a table that simply stops early, say after kUsageUndo. This length
    // check catches a missing final entry, such as kUsageHistory, and any extra entry as well.
    return std::size(kEntries) == static_cast<std::size_t>(Phrase::kCount);
}
// Evaluated by the compiler, so adding a Phrase without its entry, or in another place, stops the
// build with this message. It is this check that lets Words index the table without a search or a
// bounds test.
static_assert(InOrder(), "one entry for each phrase, in the enumeration's order");

}  // namespace

// Returns a view of the pattern for the phrase in the chosen language, "{}" marks still in place.
// The views point at string literals, which live for the whole program, so callers may keep them
// or pass them on without copying.
std::string_view Words(Phrase phrase, Language language) {
    // Direct indexing: the phrase's numeric value is its row, as InOrder proves. The phrase must
    // be a real enumerator below Phrase::kCount; kCount itself, or a value cast from an
    // out-of-range number, has no row.
    const Entry& entry = kEntries[static_cast<std::size_t>(phrase)];
    // Only kJapanese selects the Japanese text; any other language gets the English pattern.
    return language == Language::kJapanese ? entry.japanese : entry.english;
}

// Replaces each "{}" in the pattern, left to right, with the next value. For "rename {} -> {}"
// with "a.mp3" and "b.mp3" it gives "rename a.mp3 -> b.mp3". Spare values are ignored. When the
// values run out first, the remaining marks stay as literal "{}": "rename {} -> {}" with only
// "a.mp3" gives "rename a.mp3 -> {}".
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    // Only a capacity hint, room for the pattern plus a little for the values. The result is the
    // same whatever the values' lengths, since append grows the string as needed.
    text.reserve(pattern.size() + 32);
    // The next value to put in. It advances once for each mark filled, so values are used strictly
    // in the order given.
    auto value = values.begin();
    // Start of the part of the pattern not yet copied into the result. It always sits just after
    // the last mark filled, or at 0 before the first.
    std::size_t at = 0;
    // The search runs over the pattern only, never over the text built so far. A value that itself
    // contains "{}", such as a file name, is therefore copied as it is and never filled in.
    // Adjacent marks "{}{}" work, because the next search starts right after the previous mark.
    for (std::size_t mark = pattern.find("{}"); mark != std::string_view::npos;
         mark = pattern.find("{}", at)) {
        // No value is left for this mark. Stopping here leaves the rest of the pattern, this mark
        // included, to be copied whole after the loop.
        if (value == values.end()) {
            break;
        }
        // Copies the literal text between the previous mark and this one, then the value in place
        // of the mark.
        text.append(pattern.substr(at, mark - at)).append(*value++);
        // Skips the two characters of the mark, so the next search and the next literal copy both
        // start after it.
        at = mark + 2;
    }
    // Copies everything after the last mark filled: trailing text when every mark had a value, or
    // the unfilled marks and the text around them when the values ran out.
    text.append(pattern.substr(at));
    return text;
}

// Looks up the phrase's pattern for the language and fills in the values. For example,
// Phrase::kSummaryLine in English with "no such file" and "3" gives "no such file: 3", and in
// Japanese it gives "ファイルが見つからない: 3 件".
std::string Say(Phrase phrase, Language language, std::initializer_list<std::string_view> values) {
    return FillIn(Words(phrase, language), values);
}

}  // namespace musictidy
