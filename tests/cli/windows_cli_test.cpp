// The command line on Windows, end to end: scan, fill the English columns, rename,
// sort, through RunCli and through musictidy-cli.exe itself, with Japanese names.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "platform/path_text.h"
#include "support/cli_run.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "text/wide_text.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using testing::CliRun;
using testing::RunCliCaptured;

// One argument as the C runtime will read it back: in quotes, with the backslashes
// before a quote (and before the closing one) doubled.
std::wstring Quoted(const std::string& argument) {
    // Backslashes are only counted until the next character shows what they precede: before a
    // quote they become 2n+1, so the quote itself is escaped; before anything else they go out
    // unchanged. For example a\"b becomes "a\\\"b", and x\y stays "x\y".
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    // Converted to UTF-16 first, so the Japanese folder names reach CreateProcessW as wide text.
    for (const wchar_t c : WideFromUtf8(argument)) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// musictidy-cli.exe, beside this test program, run with `args`; its standard output
// and error go to one file, read back as bytes.
CliRun RunExe(const std::vector<std::string>& args, const TempDir& scratch) {
    // GetModuleFileNameW gives this test program's own path and its length in characters; the
    // program to run is looked for in the same folder.
    wchar_t self[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    const std::filesystem::path exe =
        std::filesystem::path(std::wstring(self, length)).parent_path() / L"musictidy-cli.exe";
    // The program's path is quoted as it stands; only the arguments go through Quoted.
    std::wstring command_line = L"\"" + exe.native() + L"\"";
    for (const auto& arg : args) {
        command_line += L" " + Quoted(arg);
    }
    const std::filesystem::path output = scratch.path() / L"output.txt";
    // Both this inheritable handle and the TRUE passed to CreateProcessW are needed for the child
    // to write into the file.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // CREATE_ALWAYS empties the file, which every call in one test reuses, so scan, rename and
    // sort each read back only their own output.
    const HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {-1, "", "cannot create the output file"};
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without STARTF_USESTDHANDLES the handles below are ignored; standard output and error share
    // one handle, so their text interleaves in one file and the result's err stays empty.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = file;
    startup.hStdError = file;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The parent's copy is closed at once; the child keeps its inherited one until it exits, and
    // the file is read only after that.
    CloseHandle(file);
    if (!started) {
        return {-1, "", "cannot start " + Utf8FromPath(exe)};
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exit_code = 0;
    GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The program writes its streams in text mode: lines end in CR LF here.
    std::string lines = ReadBytes(output);
    // Each search resumes at the spot just erased, where the LF now sits, so "a\r\nb\r\n" turns
    // into "a\nb\n" and no byte is looked at twice.
    for (auto at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) {
        lines.erase(at, 1);
    }
    return {static_cast<int>(exit_code), lines, ""};
}

// Fills columns 3 and 4 of the data line whose file name is `file_name`.
void FillEnglishColumns(std::string& csv, const std::string& file_name,
                        const std::string& english_name, const std::string& english_artist) {
    // The name is matched with its surrounding commas and quotes, so it cannot match inside a
    // longer name; the first empty pair after it is that row's English name and artist, since the
    // scan leaves both empty.
    const std::string name_field = ",\"" + file_name + "\",";
    const auto line = csv.find(name_field);
    // An ASSERT in a helper returning void ends only this helper; the caller goes on.
    ASSERT_NE(line, std::string::npos) << file_name;
    const std::string empty_pair = ",\"\",\"\",";
    const auto pair = csv.find(empty_pair, line + name_field.size());
    ASSERT_NE(pair, std::string::npos) << file_name;
    csv.replace(pair, empty_pair.size(), ",\"" + english_name + "\",\"" + english_artist + "\",");
}

// Each regular file becomes "relative path=contents", so one comparison checks both where a file
// ended up and that its bytes are unchanged; sorting removes any dependence on iteration order,
// and folders, empty ones included, are not listed.
std::vector<std::string> FilesBelow(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(Utf8FromPath(entry.path().lexically_relative(root)) + "=" +
                            ReadBytes(entry.path()));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The parameter picks the path: false runs RunCliCaptured in this process, true starts the exe.
class WindowsCli : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Two MP3 files, one with an ID3v2 artist and one with only an ID3v1 artist, sit in two
        // folders; notes.txt is there to be left out of the scan and left behind by the sort.
        sakura_ = testing::Mp3WithId3v2Artists({"いきものがかり"}, 3);
        queen_ = testing::Mp3WithId3v1Artist("Queen");
        WriteBytes(PathFromUtf8(music_ + "\\J-Pop\\01 さくら.mp3"), sakura_);
        WriteBytes(PathFromUtf8(music_ + "\\洋楽\\03 ボヘミアン.MP3"), queen_);
        WriteBytes(PathFromUtf8(music_ + "\\洋楽\\notes.txt"), "not music");
    }

    // In Japanese, the exe by the locale a POSIX shell would set.
    CliRun Run(const std::vector<std::string>& args) {
        if (!GetParam()) {
            return RunCliCaptured(args, Language::kJapanese);
        }
        testing::UseTestPlacesInThisProcess();
        // _wputenv_s changes this process's environment, and CreateProcessW, given no environment
        // block, hands it to the child.
        _wputenv_s(L"LANG", L"ja_JP.UTF-8");
        return RunExe(args, work_);
    }

    // work_ is declared first, so it exists before the three paths below are built from its text.
    TempDir work_;
    const std::string music_ = work_.text() + "\\音楽";
    const std::string sorted_ = work_.text() + "\\整理済み";
    const std::string list_ = work_.text() + "\\一覧.csv";
    std::string sakura_;
    std::string queen_;
};

TEST_P(WindowsCli, ScanRenameSort) {
    // The folder is passed with a trailing backslash, which Quoted doubles; the folder echoed in
    // the output has none.
    const CliRun scan = Run({"scan", music_ + "\\", "-o", list_});
    ASSERT_EQ(scan.exit_code, 0) << scan.out << scan.err;
    // The count of 2 takes in both MP3 files, the upper-case .MP3 included, and not notes.txt.
    EXPECT_EQ(scan.out,
              "選択したフォルダ：" + music_ + "\n検索件数：2\nCSVファイルを保存しました。\n");
    std::string csv = ReadBytes(PathFromUtf8(list_));
    EXPECT_NE(csv.find("\"" + music_ +
                       "\\J-Pop\",\"01 さくら.mp3\",\"01 さくら\",\"\",\"\","
                       "\"いきものがかり\""),
              std::string::npos)
        << csv;
    FillEnglishColumns(csv, "01 さくら.mp3", "01 Sakura", "Ikimonogakari");
    // A colon and a slash cannot be in a Windows file or folder name; the checks below show the
    // rename writing "-" for the colon and the sort making the folder "AC_DC".
    FillEnglishColumns(csv, "03 ボヘミアン.MP3", "03 Bohemian: Rhapsody", "AC/DC");
    WriteBytes(PathFromUtf8(list_), csv);

    const CliRun rename = Run({"rename", list_});
    ASSERT_EQ(rename.exit_code, 0) << rename.out << rename.err;
    EXPECT_NE(rename.out.find("成功: 2 件\n失敗: 0 件\nスキップ: 0 件"), std::string::npos)
        << rename.out;
    // Rename writes the new names back into the list, keeping the original .MP3 extension.
    EXPECT_NE(ReadBytes(PathFromUtf8(list_)).find("\"03 Bohemian- Rhapsody.MP3\""),
              std::string::npos);

    const CliRun sort = Run({"sort", list_, sorted_});
    ASSERT_EQ(sort.exit_code, 0) << sort.out << sort.err;
    EXPECT_EQ(sort.out, "CSVファイルを読み込みました。\nデータ件数：2件\n保存先：" + sorted_ +
                            "\n一覧の行数：2\nアーティスト別の整理が完了しました。\n"
                            "移動: 2\nスキップ (ファイルが見つからない): 0\n"
                            "スキップ (移動先に同じ名前がある): 0\n");
    // Files land in folders named by the English artist column, under their English names, with
    // their bytes unchanged.
    const std::vector<std::string> expected = {"AC_DC\\03 Bohemian- Rhapsody.MP3=" + queen_,
                                               "Ikimonogakari\\01 Sakura.mp3=" + sakura_};
    EXPECT_EQ(FilesBelow(PathFromUtf8(sorted_)), expected);
    // Only notes.txt is left in the source; emptied folders don't show, since FilesBelow lists
    // files only.
    EXPECT_EQ(FilesBelow(PathFromUtf8(music_)),
              std::vector<std::string>{"洋楽\\notes.txt=not music"});
}

TEST_P(WindowsCli, FailuresExitOneWithTheMessage) {
    const CliRun missing = Run({"scan", work_.text() + "\\無い", "-o", list_});
    EXPECT_EQ(missing.exit_code, 1);
    const std::string failure = "指定されたパスが見つかりません\n[" + work_.text() + "\\無い]\n";
    // The program's standard output and error come in one file.
    EXPECT_EQ(GetParam() ? missing.out : missing.out + missing.err,
              "選択したフォルダ：" + work_.text() + "\\無い\n" + failure);
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(list_)));

    const CliRun usage = Run({"scan"});
    // A scan with no folder exits 2, apart from the 1 of a failure.
    EXPECT_EQ(usage.exit_code, 2);
}

// Test names end in Exe or InProcess rather than a bare parameter index.
INSTANTIATE_TEST_SUITE_P(InProcessAndAsExe, WindowsCli, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exe" : "InProcess"; });

}  // namespace
}  // namespace musictidy

#endif
