// Sort by artist onto an exFAT or FAT32 stick mounted through FUSE, and Rename on it,
// from the command line. Neither has hard links or permission bits, FUSE has no
// RENAME_NOREPLACE and no O_TMPFILE, names are case-insensitive there, and a stick
// fills up: every file is checked by its hash after each command.

#include <sys/vfs.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_hashes.h"
#include "listfile/list_file_writer.h"
#include "platform/command_error.h"
#include "platform/file_identity.h"
#include "platform/file_move.h"
#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/reorganise_fixture.h"
#include "support/cli_run.h"
#include "support/move_outcome.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "usb_stick.h"

namespace musictidy {
namespace {

using testing::ExpectedChanges;
using testing::FileHashes;
using testing::HashTree;
using testing::ListedRow;
using testing::ListOf;
using testing::RunCliCaptured;
using testing::StickKind;
using testing::TempDir;
using testing::TreeProblems;
using testing::UsbStick;
using testing::WriteBytes;
namespace fs = std::filesystem;
using testing::MoveMessage;
using testing::NamesIn;

constexpr long kFuseMagic = 0x65735546;

std::string SongBytes(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919 + i / 251 + static_cast<std::size_t>(seed)) & 0xff);
    }
    return bytes;
}

ExpectedChanges Moved(std::vector<std::pair<std::string, std::string>> moved) {
    ExpectedChanges changes;
    changes.moved = std::move(moved);
    return changes;
}

class OnUsbStick : public ::testing::Test {
protected:
    void MountStick(const std::string& size, const StickKind& kind = testing::Exfat()) {
        stick_ = std::make_unique<UsbStick>(kind, size);
        if (!stick_->Skipped().empty()) {
            GTEST_SKIP() << "no " << kind.name << " stick on this machine: " << stick_->Skipped();
        }
        struct statfs info {};
        ASSERT_EQ(statfs(stick_->Root().c_str(), &info), 0);
        ASSERT_EQ(info.f_type, kFuseMagic) << "the stick is not mounted through FUSE";
    }

    // Both sides in one map: "local/..." and "stick/...".
    FileHashes Hashes() const {
        FileHashes all;
        for (const auto& [path, print] : HashTree(local_.path())) {
            all["local/" + path] = print;
        }
        for (const auto& [path, print] : HashTree(stick_->Root())) {
            all["stick/" + path] = print;
        }
        return all;
    }

    std::string WriteList(const std::vector<ListedRow>& rows) {
        const std::string list = lists_.Child("list" + std::to_string(++list_count_) + ".csv");
        WriteBytes(PathFromUtf8(list), WriteListFile(ListOf(rows)));
        return list;
    }

    TempDir local_;
    TempDir lists_;
    int list_count_ = 0;
    // Sort from the local disk onto the stick, Rename on it, Sort on it in place.
    // `artist` names one artist folder (the others are "Queen" in three spellings).
    void SortOntoItThenRenameOnItThenSortItInPlace(const std::string& artist);

    std::unique_ptr<UsbStick> stick_;
};

void OnUsbStick::SortOntoItThenRenameOnItThenSortItInPlace(const std::string& artist) {
    WriteBytes(local_.path() / "a.mp3", SongBytes(300000, 1));
    WriteBytes(local_.path() / "b.mp3", SongBytes(200000, 2));
    WriteBytes(local_.path() / "c.mp3", SongBytes(100000, 3));
    WriteBytes(local_.path() / "big.mp3", SongBytes(5 * 1024 * 1024 + 3, 4));
    WriteBytes(stick_->Root() / "Queen/c.mp3", "already on the stick");
    const std::string music = local_.text();
    const std::string stick = stick_->Child("");

    // "Queen" and "queen" are one folder on the stick; c.mp3 is there already.
    FileHashes before = Hashes();
    const auto sort = RunCliCaptured({"sort",
                                      WriteList({{music, "a.mp3", "", "Queen"},
                                                 {music, "b.mp3", "", "queen"},
                                                 {music, "c.mp3", "", "QUEEN"},
                                                 {music, "big.mp3", "", artist}}),
                                      stick});
    EXPECT_THAT(sort.out + sort.err, ::testing::Not(::testing::HasSubstr("Operation")));
    EXPECT_THAT(TreeProblems(before, Hashes(),
                             Moved({{"local/a.mp3", "stick/Queen/a.mp3"},
                                    {"local/b.mp3", "stick/Queen/b.mp3"},
                                    {"local/big.mp3", "stick/" + artist + "/big.mp3"}})),
                ::testing::IsEmpty())
        << sort.out << sort.err;

    // Rename on the stick, the folder typed in other case; a name taken is kept.
    before = Hashes();
    const auto rename = RunCliCaptured(
        {"rename", WriteList({{stick_->Child("QUEEN"), "a.mp3", "Bohemian Rhapsody", ""},
                              {stick_->Child("Queen"), "b.mp3", "c", ""},
                              {stick_->Child(artist), "big.mp3", "Halo", ""}})});
    EXPECT_THAT(
        TreeProblems(before, Hashes(),
                     Moved({{"stick/Queen/a.mp3", "stick/Queen/Bohemian Rhapsody.mp3"},
                            {"stick/" + artist + "/big.mp3", "stick/" + artist + "/Halo.mp3"}})),
        ::testing::IsEmpty())
        << rename.out << rename.err;
    EXPECT_THAT(rename.out + rename.err, ::testing::HasSubstr("Succeeded: 2"));
    EXPECT_THAT(rename.out + rename.err, ::testing::HasSubstr("Skipped: 1"));

    // Sorted again where it lies, under another spelling of its artist: each file is
    // already in its folder, which is no clash with another file.
    before = Hashes();
    const auto again =
        RunCliCaptured({"sort",
                        WriteList({{stick_->Child("Queen"), "Bohemian Rhapsody.mp3", "", "queen"},
                                   {stick_->Child("Queen"), "b.mp3", "", "QUEEN"}}),
                        stick});
    EXPECT_THAT(TreeProblems(before, Hashes(), {}), ::testing::IsEmpty()) << again.out << again.err;
    EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
}

TEST_F(OnUsbStick, SortOntoExfatThenRenameOnItThenSortItInPlace) {
    MountStick("32M", testing::Exfat());
    if (!IsSkipped()) {
        SortOntoItThenRenameOnItThenSortItInPlace("Beyoncé");
    }
}

TEST_F(OnUsbStick, SortOntoFat32ThenRenameOnItThenSortItInPlace) {
    MountStick("64M", testing::Fat32());
    if (!IsSkipped()) {
        // fusefat writes ASCII long names only (the kernel's vfat takes any).
        SortOntoItThenRenameOnItThenSortItInPlace("Beyonce");
    }
}

TEST_F(OnUsbStick, AFullStickLeavesTheSourceWholeAndNoPartOfTheCopy) {
    MountStick("4M");  // about 2 MB free
    if (IsSkipped()) {
        return;
    }
    WriteBytes(local_.path() / "big.mp3", SongBytes(3 * 1024 * 1024, 5));
    WriteBytes(stick_->Root() / "small.mp3", "on the stick");
    const FileHashes before = Hashes();
    EXPECT_EQ(MoveMessage(local_.Child("big.mp3"), stick_->Child("big.mp3")),
              SystemErrorText(ENOSPC) + "\r\n[" + local_.Child("big.mp3") + "]");
    EXPECT_THAT(TreeProblems(before, Hashes(), {}), ::testing::IsEmpty());
    // The space is free again: a smaller file goes.
    WriteBytes(local_.path() / "fits.mp3", SongBytes(1024 * 1024, 6));
    EXPECT_EQ(MoveMessage(local_.Child("fits.mp3"), stick_->Child("fits.mp3")), "moved");
}

// Names that differ only in case are one file on exFAT: moving a file to another
// spelling of its own path is no clash, and the file takes that spelling; another
// file under other case is one.
TEST_F(OnUsbStick, AnotherSpellingOfTheSameFileIsNoClash) {
    MountStick("32M");
    if (IsSkipped()) {
        return;
    }
    WriteBytes(stick_->Root() / "Queen/song.mp3", "song");
    WriteBytes(stick_->Root() / "Queen/other.mp3", "other");
    EXPECT_EQ(MoveMessage(stick_->Child("Queen/song.mp3"), stick_->Child("QUEEN/song.mp3")),
              "moved");
    EXPECT_EQ(MoveMessage(stick_->Child("queen/song.mp3"), stick_->Child("Queen/Song.mp3")),
              "moved");
    EXPECT_EQ(MoveMessage(stick_->Child("Queen/Song.mp3"), stick_->Child("Queen/OTHER.mp3")),
              "指定されたファイルは既に存在します\r\n[" + stick_->Child("Queen/OTHER.mp3") + "]");
    EXPECT_THAT(NamesIn(stick_->Root()), ::testing::ElementsAre("Queen"));
    EXPECT_THAT(NamesIn(stick_->Root() / "Queen"), ::testing::ElementsAre("Song.mp3", "other.mp3"));
    EXPECT_EQ(testing::ReadBytes(stick_->Root() / "Queen/Song.mp3"), "song");
    EXPECT_EQ(testing::ReadBytes(stick_->Root() / "Queen/other.mp3"), "other");
}

// The kernel keeps what it last saw at each spelling of a path on a FUSE stick for a
// while: a look at "queen/a.mp3" right after the file moved away through "Queen/a.mp3"
// must see it gone, and the look at the new place must see the file.
TEST_F(OnUsbStick, ALookRightAfterAMoveThroughAnotherSpellingSeesTheMove) {
    MountStick("32M");
    if (IsSkipped()) {
        return;
    }
    WriteBytes(stick_->Root() / "queen/a.mp3", "song");
    fs::create_directory(stick_->Root() / "elsewhere");
    ASSERT_EQ(LookAtEntry(stick_->Child("queen/a.mp3")).kind, EntryAt::Kind::kRegularFile);
    EXPECT_EQ(MoveMessage(stick_->Child("Queen/a.mp3"), stick_->Child("elsewhere/a.mp3")), "moved");
    EXPECT_EQ(LookAtEntry(stick_->Child("queen/a.mp3")).kind, EntryAt::Kind::kNone);
    EXPECT_FALSE(FileExists(stick_->Child("queen/a.mp3")));
    WriteBytes(stick_->Root() / "Queen/a.mp3", "a new song");
    EXPECT_EQ(LookAtEntry(stick_->Child("queen/a.mp3")).identity.size, 10);
}

// Names exFAT refuses fail their own row with the system's message, and leave no
// file, hidden or not, behind.
TEST_F(OnUsbStick, ANameTheStickRefusesFailsAndLeavesNothing) {
    MountStick("32M");
    if (IsSkipped()) {
        return;
    }
    // exFAT names are UTF-16: a Latin-1 byte in a name has no character there.
    for (const char* name : {"what?.mp3", "a:b.mp3", "pipe|.mp3", "caf\xE9.mp3"}) {
        SCOPED_TRACE(name);
        WriteBytes(local_.path() / name, "song");
        const FileHashes before = Hashes();
        const std::string message = MoveMessage(local_.Child(name), stick_->Child(name));
        EXPECT_NE(message, "moved");
        EXPECT_THAT(message, ::testing::EndsWith("\r\n[" + local_.Child(name) + "]"));
        EXPECT_THAT(TreeProblems(before, Hashes(), {}), ::testing::IsEmpty());
        EXPECT_TRUE(fs::is_empty(stick_->Root()));
    }
}

// The undo journal serves on the stick too: a sort onto it, undone, puts every file
// back where it was and takes the artist folders it made away.
TEST_F(OnUsbStick, UndoOfASortOntoItPutsEveryFileBack) {
    MountStick("32M");
    if (IsSkipped()) {
        return;
    }
    WriteBytes(local_.path() / "a.mp3", SongBytes(300000, 1));
    WriteBytes(local_.path() / "b.mp3", SongBytes(200000, 2));
    const FileHashes before = Hashes();
    const std::string music = local_.text();
    const auto journals_before = JournalFiles(testing::TestPlaces().journal_folder);
    const auto sort = RunCliCaptured(
        {"sort", WriteList({{music, "a.mp3", "", "Queen"}, {music, "b.mp3", "", "Beyoncé"}}),
         stick_->Child("")});
    ASSERT_EQ(sort.exit_code, 0) << sort.out << sort.err;
    ASSERT_TRUE(fs::exists(stick_->Root() / "Queen/a.mp3"));

    std::string journal;
    for (const std::string& path : JournalFiles(testing::TestPlaces().journal_folder)) {
        if (std::find(journals_before.begin(), journals_before.end(), path) ==
            journals_before.end()) {
            journal = path;
        }
    }
    ASSERT_FALSE(journal.empty()) << "the sort left no journal";
    const auto undo = RunCliCaptured({"undo", journal});
    EXPECT_EQ(undo.exit_code, 0) << undo.out << undo.err;
    EXPECT_THAT(TreeProblems(before, Hashes(), {}), ::testing::IsEmpty()) << undo.out << undo.err;
    EXPECT_TRUE(fs::is_empty(stick_->Root()));
}

// A file name the stick refuses ends the sort at that row, and the artist folder
// made for that file alone does not stay behind.
TEST_F(OnUsbStick, ARefusedNameInASortLeavesNoArtistFolder) {
    MountStick("32M");
    if (IsSkipped()) {
        return;
    }
    WriteBytes(local_.path() / "what?.mp3", "song");
    const FileHashes before = Hashes();
    const auto sort = RunCliCaptured(
        {"sort", WriteList({{local_.text(), "what?.mp3", "", "Queen"}}), stick_->Child("")});
    EXPECT_EQ(sort.exit_code, 1) << sort.out << sort.err;
    EXPECT_THAT(TreeProblems(before, Hashes(), {}), ::testing::IsEmpty()) << sort.out << sort.err;
    EXPECT_TRUE(fs::is_empty(stick_->Root()));
}

}  // namespace
}  // namespace musictidy
