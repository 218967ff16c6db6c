// What differs on Windows: '\' and the drive mark in the path rules, UNC paths,
// UTF-16 names, the walk, folder creation, and moves that never replace anything,
// on one volume and across two. Fixtures are made from inside this program.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/command_error.h"
#include "platform/directory_walk.h"
#include "platform/file_move.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/windows_path.h"
#include "support/temp_dir.h"
#include "support/windows_host.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Runs `action` and returns the CommandError message it throws. It returns "(no error)" when
// nothing is thrown, so an unexpected success shows up as a string mismatch. Any other exception
// passes through.
std::string CommandErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const CommandError& error) {
        return error.Message();
    }
    return "(no error)";
}

std::string CurrentFolder() {
    // The wide string is built from the returned length, so no terminator becomes part of the
    // path.
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(std::size(buffer)), buffer);
    return Utf8FromPath(std::filesystem::path(std::wstring(buffer, length)));
}

// Names in a folder, as the file system spells them, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One path and what each splitting function must return for it, in the order FolderPartOf,
// NamePartOf, FolderOf, ExtensionOf, WithoutExtension.
struct SplitCase {
    const char* path;
    const char* folder_part;
    const char* name_part;
    const char* folder;
    const char* extension;
    const char* without_extension;
};

// The dot in "C:\x.y\name" lies in the folder, so it gives no extension. In "a.b/c" the whole text
// is the name, since '/' is no separator, and the extension runs from the last dot: ".b/c".
// FolderOf keeps the separator only for a root such as "C:\" or "\".
TEST(WindowsPathRules, SplitOnBackslashAndDriveMark) {
    const SplitCase cases[] = {
        {"C:\\Music\\a.mp3", "C:\\Music\\", "a.mp3", "C:\\Music", ".mp3", "C:\\Music\\a"},
        {"C:\\a.mp3", "C:\\", "a.mp3", "C:\\", ".mp3", "C:\\a"},
        {"C:a.mp3", "C:", "a.mp3", "C:", ".mp3", "C:a"},
        {"\\a.mp3", "\\", "a.mp3", "\\", ".mp3", "\\a"},
        {"\\\\nas\\music\\a.mp3", "\\\\nas\\music\\", "a.mp3", "\\\\nas\\music", ".mp3",
         "\\\\nas\\music\\a"},
        {"C:\\x.y\\name", "C:\\x.y\\", "name", "C:\\x.y", "", "C:\\x.y\\name"},
        // '/' is no separator for these rules.
        {"a.b/c", "", "a.b/c", "", ".b/c", "a"},
        {"C:/Music/a.mp3", "C:", "/Music/a.mp3", "C:", ".mp3", "C:/Music/a"},
        {"D:\\音楽\\曲.MP3", "D:\\音楽\\", "曲.MP3", "D:\\音楽", ".MP3", "D:\\音楽\\曲"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPartOf(c.path), c.folder_part);
        EXPECT_EQ(NamePartOf(c.path), c.name_part);
        EXPECT_EQ(FolderOf(c.path), c.folder);
        EXPECT_EQ(ExtensionOf(c.path), c.extension);
        EXPECT_EQ(WithoutExtension(c.path), c.without_extension);
    }
}

TEST(WindowsPathRules, AppendAndJoin) {
    EXPECT_EQ(AppendToFolder("C:\\", "x.mp3"), "C:\\x.mp3");
    EXPECT_EQ(AppendToFolder("C:\\Music", "x.mp3"), "C:\\Music\\x.mp3");
    EXPECT_EQ(AppendToFolder("C:", "x.mp3"), "C:x.mp3");
    EXPECT_EQ(AppendToFolder("C:/Music/", "x.mp3"), "C:/Music/x.mp3");
    // An empty folder gives "\x.mp3", a name at the root of the current drive.
    EXPECT_EQ(AppendToFolder("", "x.mp3"), "\\x.mp3");

    EXPECT_EQ(JoinPath("D:\\dest", "Queen"), "D:\\dest\\Queen");
    EXPECT_EQ(JoinPath("D:\\dest\\", "Queen"), "D:\\dest\\Queen");
    // A bare drive mark takes no separator, so the result stays relative to that drive's current
    // folder.
    EXPECT_EQ(JoinPath("D:", "Queen"), "D:Queen");
    // A second part that carries a drive or a leading separator replaces the first part entirely.
    EXPECT_EQ(JoinPath("D:\\dest", "E:\\x"), "E:\\x");
    EXPECT_EQ(JoinPath("D:\\dest", "\\x"), "\\x");
    EXPECT_EQ(JoinPath("D:\\dest", "/x"), "/x");
    EXPECT_EQ(JoinPath("\\\\nas\\music", "Queen"), "\\\\nas\\music\\Queen");
    EXPECT_EQ(JoinPath("D:\\dest", "a?b*"), "D:\\dest\\a?b*");  // not the join's to refuse
    // '|', '<', '>', '"' and a control character are refused in either argument. The message is
    // the fixed text, CRLF, then the bad argument in brackets.
    for (const char* bad : {"a|b", "a<b", "a>b", "a\"b", "a\x1f"}) {
        EXPECT_EQ(CommandErrorOf([&] { JoinPath("D:\\dest", bad); }),
                  std::string("パスに無効な文字が含まれています\r\n[") + bad + "]");
        EXPECT_EQ(CommandErrorOf([&] { JoinPath(bad, "x"); }),
                  std::string("パスに無効な文字が含まれています\r\n[") + bad + "]");
    }
}

// A colon is accepted only as the second character after a letter. "1:\x" fails because a digit
// names no drive, and ":x" fails because it has no letter before the colon.
TEST(WindowsPathRules, ColonOnlyAfterADriveLetter) {
    EXPECT_FALSE(HoldsMisplacedColon("C:\\a"));
    EXPECT_FALSE(HoldsMisplacedColon("c:a"));
    EXPECT_FALSE(HoldsMisplacedColon("\\\\nas\\music"));
    EXPECT_TRUE(HoldsMisplacedColon("C:\\a:b.mp3"));
    EXPECT_FALSE(HoldsMisplacedColon("a:b"));  // drive A, its current folder
    EXPECT_TRUE(HoldsMisplacedColon("ab:c"));
    EXPECT_TRUE(HoldsMisplacedColon("1:\\x"));
    EXPECT_TRUE(HoldsMisplacedColon(":x"));
}

// U+1F3B5 takes a surrogate pair in UTF-16 and four bytes in UTF-8. Each case is converted both
// ways.
TEST(WindowsPathText, JapaneseAndAstralNamesRoundTrip) {
    const struct {
        const char* utf8;
        const wchar_t* wide;
    } cases[] = {
        {"C:\\音楽\\さくら.mp3", L"C:\\音楽\\さくら.mp3"},
        {"\\\\nas\\共有\\曲.mp3", L"\\\\nas\\共有\\曲.mp3"},
        {"D:\\\U0001F3B5 ♪.mp3", L"D:\\\U0001F3B5 ♪.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(PathFromUtf8(c.utf8).native(), c.wide);
        EXPECT_EQ(Utf8FromPath(std::filesystem::path(c.wide)), c.utf8);
    }
}

// '.' and '..' are resolved and '/' becomes '\'. With a UNC path, '..' never climbs above the
// server and share. A relative name is placed under the current folder.
TEST(WindowsPathText, AbsolutePathsKeepUncPathsWhole) {
    EXPECT_EQ(AbsoluteWindowsPath("\\\\nas\\music\\a.mp3"), "\\\\nas\\music\\a.mp3");
    EXPECT_EQ(AbsoluteWindowsPath("\\\\nas\\music\\x\\..\\曲.mp3"), "\\\\nas\\music\\曲.mp3");
    EXPECT_EQ(AbsoluteWindowsPath("C:\\a\\.\\b"), "C:\\a\\b");
    EXPECT_EQ(AbsoluteWindowsPath("C:/Music/a.mp3"), "C:\\Music\\a.mp3");
    EXPECT_EQ(AbsoluteWindowsPath("曲.mp3"), AppendToFolder(CurrentFolder(), "曲.mp3"));
}

// For each code the text must be non-empty, valid UTF-8, not a text starting "Error ", and must
// not end in a space, a line break or a period.
TEST(WindowsSystemErrorText, ComesFromTheSystemAsCleanUtf8) {
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION,
                             ERROR_NOT_SAME_DEVICE}) {
        const std::string text = SystemErrorText(static_cast<int>(code));
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(IsValidUtf8(text));
        EXPECT_NE(text.rfind("Error ", 0), 0u) << "no system text for " << code;
        EXPECT_TRUE(static_cast<unsigned char>(text.back()) > 0x20 && text.back() != '.');
    }
}

// Each test gets its own TempDir. `root_` is initialised from `dir_`, which works only because
// `dir_` is declared first.
class WindowsFiles : public ::testing::Test {
protected:
    // A file made through the wide API, as any Windows program would make it.
    void MakeFile(const std::string& path, const std::string& bytes, DWORD attributes = 0) {
        WriteBytes(PathFromUtf8(path), bytes);
        // Attributes are set after the bytes are written, so a read-only file can still be filled.
        if (attributes != 0) {
            ASSERT_NE(SetFileAttributesW(PathFromUtf8(path).c_str(), attributes), 0);
        }
    }
    void MakeFolder(const std::string& path) {
        ASSERT_NE(CreateDirectoryW(PathFromUtf8(path).c_str(), nullptr), 0) << path;
    }
    // Entries whose names begin with ".musictidy-". Tests expect none to remain after a move.
    std::vector<std::string> Leftovers(const std::string& folder) {
        std::vector<std::string> hidden;
        for (const auto& name : NamesIn(PathFromUtf8(folder))) {
            if (name.rfind(".musictidy-", 0) == 0) {
                hidden.push_back(name);
            }
        }
        return hidden;
    }

    TempDir dir_;
    const std::string root_ = dir_.text();
};

TEST_F(WindowsFiles, WalkListsWhatTheFileSystemHolds) {
    const std::string music = root_ + "\\音楽";
    MakeFolder(music);
    MakeFile(music + "\\さくら.mp3", "a");
    MakeFile(music + "\\隠し.MP3", "b", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    MakeFile(music + "\\読み取り専用.mp3", "c", FILE_ATTRIBUTE_READONLY);
    MakeFile(music + "\\cover.m4a", "d");
    MakeFolder(music + "\\sub.mp3");
    MakeFile(music + "\\sub.mp3\\内側.mp3", "e");

    // The same walk runs with and without a trailing '\'. Both must give paths with a single
    // separator.
    for (const std::string& folder : {music, music + "\\"}) {
        SCOPED_TRACE(folder);
        // Hidden, system and read-only files are listed. cover.m4a fails the filter. The folder
        // "sub.mp3" is not listed itself, but the walk goes inside it. Order is not checked: both
        // lists are sorted.
        std::vector<std::string> files = ListFilesBelow(
            folder,
            [](std::string_view name) { return name.ends_with(".mp3") || name.ends_with(".MP3"); },
            [] {});
        std::vector<std::string> expected = {music + "\\さくら.mp3", music + "\\sub.mp3\\内側.mp3",
                                             music + "\\読み取り専用.mp3", music + "\\隠し.MP3"};
        std::sort(files.begin(), files.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files, expected);
    }
    EXPECT_EQ(CommandErrorOf([&] { ListFilesBelow(root_ + "\\無い", {}, [] {}); }),
              "指定されたパスが見つかりません\r\n[" + root_ + "\\無い]");
    // A relative folder is reported as the absolute path under the current folder.
    EXPECT_EQ(
        CommandErrorOf([&] { ListFilesBelow("無い", {}, [] {}); }),
        "指定されたパスが見つかりません\r\n[" + AppendToFolder(CurrentFolder(), "無い") + "]");
}

TEST_F(WindowsFiles, WalkPastTwoHundredSixtyCharactersDoesNotFail) {
    MakeFile(root_ + "\\top.mp3", "top");
    // Made with the "\\?\" prefix, which lifts the length limit of the file APIs.
    std::wstring deep = L"\\\\?\\" + PathFromUtf8(root_).native();
    // Six levels of 50 characters add over 300 characters, past the 260-character limit.
    for (int level = 0; level < 6; ++level) {
        deep += L"\\" + std::wstring(50, static_cast<wchar_t>(L'a' + level));
        ASSERT_NE(CreateDirectoryW(deep.c_str(), nullptr), 0);
    }
    // CREATE_NEW fails if the file is already there, so the handle is for a file this test made.
    const HANDLE file = CreateFileW((deep + L"\\deep.mp3").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    std::vector<std::string> files;
    ASSERT_NO_THROW(files = ListFilesBelow(
                        root_, [](std::string_view) { return true; }, [] {}));
    ASSERT_FALSE(files.empty());
    // top.mp3, in the root itself, must come first in the list.
    EXPECT_EQ(files.front(), root_ + "\\top.mp3");
    // The deep file is listed where the system lets the walk reach it, and then whole.
    for (const auto& path : files) {
        if (path != root_ + "\\top.mp3") {
            // substr(4) drops the four characters of "\\?\", so any other entry must be exactly
            // the deep file's plain path.
            EXPECT_EQ(Utf8FromPath(std::filesystem::path(deep.substr(4) + L"\\deep.mp3")), path);
        }
    }
}

TEST_F(WindowsFiles, ExistenceChecksAndFolderCreation) {
    MakeFile(root_ + "\\Song.mp3", "x");
    MakeFolder(root_ + "\\Queen");
    EXPECT_TRUE(FileExists(root_ + "\\Song.mp3"));
    // Names ignore case here, a folder is not a file, a name with '|' reports false instead of
    // throwing, and an empty path exists as nothing.
    EXPECT_TRUE(FileExists(root_ + "\\SONG.MP3"));  // names ignore case here
    EXPECT_FALSE(FileExists(root_ + "\\Queen"));
    EXPECT_TRUE(FolderExists(root_ + "\\queen"));
    EXPECT_TRUE(EntryExists(root_ + "\\Queen"));
    EXPECT_FALSE(EntryExists(root_ + "\\missing"));
    EXPECT_FALSE(FileExists(root_ + "\\So|ng.mp3"));
    EXPECT_FALSE(EntryExists(""));

    // A trailing '\' is accepted, and asking again for a folder that exists is no error.
    CreateFolders(root_ + "\\歌手\\アルバム\\");
    EXPECT_TRUE(FolderExists(root_ + "\\歌手\\アルバム"));
    EXPECT_NO_THROW(CreateFolders(root_ + "\\歌手"));
    // A misplaced colon gets a message that names no path.
    EXPECT_EQ(CommandErrorOf([&] { CreateFolders(root_ + "\\a:b"); }),
              "パスの形式がサポートされていません");
    EXPECT_EQ(CommandErrorOf([&] { CreateFolders(root_ + "\\a|b"); }),
              "パスに無効な文字が含まれています\r\n[" + root_ + "\\a|b]");
    // A file in the way: the system's text, then the folder as it was asked for.
    const std::string in_the_way = root_ + "\\Song.mp3\\x";
    const std::string refused = CommandErrorOf([&] { CreateFolders(in_the_way); });
    const std::string named = "\r\n[" + in_the_way + "]";
    // Only the ending, CRLF and the bracketed path, is pinned. The system text before it is left
    // free.
    ASSERT_GT(refused.size(), named.size());
    EXPECT_EQ(refused.substr(refused.size() - named.size()), named);

    // Looks for the highest unused drive letter from Z down to D. For example, Z is bit 25 of the
    // mask. If every letter is in use, the check is skipped.
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if ((drives & (1u << (letter - 'A'))) == 0) {
            const std::string missing = std::string(1, letter) + ":\\musictidy\\x";
            EXPECT_EQ(CommandErrorOf([&] { CreateFolders(missing); }),
                      "ドライブが見つかりません\r\n[" + missing + "]");
            break;
        }
    }
}

// The moves: by rename on one volume, by copy as across volumes.
class WindowsMove : public WindowsFiles, public ::testing::WithParamInterface<bool> {
protected:
    // A true parameter makes the move copy as if across devices. Through the suite below, each
    // TEST_P runs once by rename and once by copy.
    void Move(const std::string& source, const std::string& target) {
        FileMoveSeams seams;
        seams.copy_as_if_across_devices = GetParam();
        MoveFileNoReplace(source, target, &seams);
    }
};

TEST_P(WindowsMove, MovesJapaneseNames) {
    MakeFolder(root_ + "\\歌手");
    MakeFile(root_ + "\\曲 1.mp3", "音");
    Move(root_ + "\\曲 1.mp3", root_ + "\\歌手\\曲 1.mp3");
    // Only the new folder remains in the root, so the source is gone.
    EXPECT_EQ(NamesIn(dir_.path()), std::vector<std::string>{"歌手"});
    EXPECT_EQ(NamesIn(PathFromUtf8(root_ + "\\歌手")), std::vector<std::string>{"曲 1.mp3"});
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\歌手\\曲 1.mp3")), "音");
}

TEST_P(WindowsMove, NeverReplacesAFileOrFolder) {
    MakeFolder(root_ + "\\to");
    MakeFile(root_ + "\\a.mp3", "source");
    MakeFile(root_ + "\\to\\a.mp3", "target");
    MakeFolder(root_ + "\\to\\b.mp3");
    // The target exists as the same file, as the same name in other letter case, and as a folder.
    // Each is refused with "already exists", and neither file changes.
    for (const std::string& target :
         {root_ + "\\to\\a.mp3", root_ + "\\to\\A.MP3", root_ + "\\to\\b.mp3"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\a.mp3", target); }),
                  "指定されたファイルは既に存在します\r\n[" + target + "]");
    }
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\a.mp3")), "source");
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\to\\a.mp3")), "target");
    EXPECT_TRUE(Leftovers(root_ + "\\to").empty());
}

// Each failure names the path at fault. A missing source folder gives "path not found". A missing
// file or a folder as source gives "file not found", where the expected text has a space before
// the CRLF. A missing target folder names the target.
TEST_P(WindowsMove, NamesWhatIsWrong) {
    MakeFile(root_ + "\\a.mp3", "source");
    MakeFolder(root_ + "\\folder.mp3");
    const std::string gone = root_ + "\\gone\\a.mp3";
    const std::string no_folder = root_ + "\\gone\\b.mp3";
    EXPECT_EQ(CommandErrorOf([&] { Move(gone, root_ + "\\b.mp3"); }),
              "指定されたパスが見つかりません\r\n[" + gone + "]");
    EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\x.mp3", root_ + "\\b.mp3"); }),
              "指定されたファイルが見つかりません \r\n[" + root_ + "\\x.mp3]");
    EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\folder.mp3", root_ + "\\b.mp3"); }),
              "指定されたファイルが見つかりません \r\n[" + root_ + "\\folder.mp3]");
    EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\a.mp3", no_folder); }),
              "指定されたパスが見つかりません\r\n[" + no_folder + "]");
    // Wildcards, '|' and control characters in the target are refused, even though JoinPath lets
    // '?' and '*' through.
    for (const char* bad : {"\\b*.mp3", "\\b?.mp3", "\\b|.mp3", "\\b\x01.mp3"}) {
        EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\a.mp3", root_ + bad); }),
                  "パスに無効な文字が含まれています\r\n[" + root_ + bad + "]");
    }
    // As in CreateFolders, a misplaced colon gives the format message without a path.
    EXPECT_EQ(CommandErrorOf([&] { Move(root_ + "\\a.mp3", root_ + "\\b:c.mp3"); }),
              "パスの形式がサポートされていません");
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\a.mp3")), "source");
    EXPECT_TRUE(Leftovers(root_).empty());
}

TEST_P(WindowsMove, AFileHeldOpenStaysWhereItIs) {
    MakeFolder(root_ + "\\to");
    MakeFile(root_ + "\\held.mp3", "held");
    // Another program reads the file and lets no one delete or rename it meanwhile.
    const HANDLE held = CreateFileW(PathFromUtf8(root_ + "\\held.mp3").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string message =
        CommandErrorOf([&] { Move(root_ + "\\held.mp3", root_ + "\\to\\held.mp3"); });
    CloseHandle(held);
    // The message is the system's sharing-violation text followed by the source path.
    EXPECT_EQ(message, SystemErrorText(ERROR_SHARING_VIOLATION) + "\r\n[" + root_ + "\\held.mp3]");
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\held.mp3")), "held");
    // A copy complete before the source could not be deleted goes again: no file is
    // left twice.
    EXPECT_TRUE(NamesIn(PathFromUtf8(root_ + "\\to")).empty());
}

// false is named "Rename" and true "Copy" in the test names.
INSTANTIATE_TEST_SUITE_P(ByRenameAndByCopy, WindowsMove, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Copy" : "Rename"; });

TEST_F(WindowsFiles, CaseOnlyRenameChangesTheName) {
    MUSICTIDY_SKIP_UNDER_WINE(
        "a rename that changes only letter case reports success and "
        "leaves the name as it was");
    MakeFile(root_ + "\\song.mp3", "x");
    // Called without seams. A target that differs from the source only in letter case is not taken
    // as a file to replace.
    MoveFileNoReplace(root_ + "\\song.mp3", root_ + "\\SONG.mp3");
    EXPECT_EQ(NamesIn(dir_.path()), std::vector<std::string>{"SONG.mp3"});
}

TEST_F(WindowsFiles, TargetPastTwoHundredSixtyCharactersFailsTheMove) {
    MUSICTIDY_SKIP_UNDER_WINE("Wine has no 260-character path limit");
    MakeFile(root_ + "\\a.mp3", "source");
    // A folder of 240 characters and a name of 44 take the target past 260 characters whatever
    // `root_` is. The test checks only that some error is raised and the source stays.
    const std::string target =
        root_ + "\\" + std::string(240, 'x') + "\\" + std::string(40, 'y') + ".mp3";
    EXPECT_NE(CommandErrorOf([&] { MoveFileNoReplace(root_ + "\\a.mp3", target); }), "(no error)");
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\a.mp3")), "source");
}

// Across volumes for real: a drive letter on another file system (`make windows-test`
// maps one to a folder in /dev/shm and names it in MUSICTIDY_OTHER_VOLUME).
class WindowsOtherVolume : public WindowsFiles {
protected:
    // Skips when no other volume is named, and then the test body does not run. Otherwise it makes
    // the source file and confirms that MoveFileExW with no flags fails with ERROR_NOT_SAME_DEVICE
    // there, so the move under test must take the copy path.
    void SetUp() override {
        const auto volume = testing::OtherVolume();
        if (!volume) {
            GTEST_SKIP() << "MUSICTIDY_OTHER_VOLUME names no drive on another volume";
        }
        // The TempDir is made under the root of the other drive.
        other_.emplace(PathFromUtf8(*volume + "\\"));
        MakeFile(root_ + "\\曲.mp3", "音楽");
        // The system itself refuses to rename across: the move must copy.
        const std::wstring probe = PathFromUtf8(other_->text() + "\\probe.mp3").native();
        ASSERT_EQ(MoveFileExW(PathFromUtf8(root_ + "\\曲.mp3").c_str(), probe.c_str(), 0), 0);
        ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SAME_DEVICE));
    }

    // Optional because it can be made only in SetUp, once the volume is known.
    std::optional<TempDir> other_;
};

TEST_F(WindowsOtherVolume, MovesByCopyThenDelete) {
    const std::string target = other_->text() + "\\曲.mp3";
    MoveFileNoReplace(root_ + "\\曲.mp3", target);
    EXPECT_EQ(ReadBytes(PathFromUtf8(target)), "音楽");
    EXPECT_FALSE(EntryExists(root_ + "\\曲.mp3"));
    // The other volume holds just the moved file, so the probe left nothing behind.
    EXPECT_EQ(NamesIn(other_->path()), std::vector<std::string>{"曲.mp3"});
}

TEST_F(WindowsOtherVolume, NeverReplacesAcross) {
    const std::string target = other_->text() + "\\曲.mp3";
    MakeFile(target, "already there");
    // The existing target keeps its bytes and the source stays in place.
    EXPECT_EQ(CommandErrorOf([&] { MoveFileNoReplace(root_ + "\\曲.mp3", target); }),
              "指定されたファイルは既に存在します\r\n[" + target + "]");
    EXPECT_EQ(ReadBytes(PathFromUtf8(target)), "already there");
    EXPECT_EQ(ReadBytes(PathFromUtf8(root_ + "\\曲.mp3")), "音楽");
    EXPECT_EQ(NamesIn(other_->path()), std::vector<std::string>{"曲.mp3"});
}

}  // namespace
}  // namespace musictidy

#endif
