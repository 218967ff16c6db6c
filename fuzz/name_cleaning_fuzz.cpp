// Any typed text through the name cleaning of Rename and Sort by artist. The
// English file name, when Rename would use it, and the artist folder name,
// always used, are one name: never a separator, never "." or "..", never empty,
// no end that trimming would remove, UTF-8 when the typed text is; joined to
// their folder they stay inside it. The English file name keeps all of the typed
// text but its end: only trailing dots and spaces and one typed ".mp3"/".m4a" go,
// so a dot inside the name ("Mr. Blue Sky") never cuts it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "reorganise/name_cleaning.h"
#include "text/utf8.h"

using musictidy::fuzz::Check;

namespace {

void CheckOneName(std::string_view name, std::string_view typed) {
    Check(!name.empty(), "the name is not empty");
    Check(name.find('/') == std::string_view::npos, "the name holds no '/'");
    Check(name.find('\\') == std::string_view::npos, "the name holds no '\\'");
    Check(name != "." && name != "..", "the name is neither \".\" nor \"..\"");
    Check(musictidy::Trim(name) == name, "the name is trimmed");
    Check(!musictidy::IsValidUtf8(typed) || musictidy::IsValidUtf8(name),
          "UTF-8 typed text gives a UTF-8 name");
}

// The joined path names an entry directly inside `folder`.
void CheckInside(const std::string& folder, const std::string& path) {
    const std::filesystem::path normal = musictidy::PathFromUtf8(path).lexically_normal();
    Check(normal.parent_path() == musictidy::PathFromUtf8(folder),
          "the joined path lies directly inside its folder");
}

bool IsTypedExtension(std::string_view text) {
    return musictidy::EqualIgnoringAsciiCase(text, ".mp3") ||
           musictidy::EqualIgnoringAsciiCase(text, ".m4a");
}

// `name` is the typed text, trimmed, with the refused characters as "-", less
// an end made of dots and spaces, possibly followed by one typed extension.
void CheckOnlyTheEndCut(std::string_view name, std::string_view typed) {
    constexpr std::string_view kRefused = "\"*/:<>?\\|";
    std::string whole(musictidy::Trim(typed));
    for (char& c : whole) {
        if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos) {
            c = '-';
        }
    }
    Check(std::string_view(whole).starts_with(name), "the name is the start of the typed text");
    std::string_view cut = std::string_view(whole).substr(name.size());
    if (cut.size() >= 4 && IsTypedExtension(cut.substr(cut.size() - 4))) {
        cut.remove_suffix(4);
    }
    Check(cut.find_first_not_of(". ") == std::string_view::npos,
          "only dots, spaces and one typed extension are cut from the end");
    Check(name.back() != '.', "the name does not end in a dot");
}

void CheckEnglishFileName(std::string_view typed) {
    const std::string name = musictidy::CleanEnglishFileName(typed);
    if (musictidy::Trim(typed).empty() || name.empty()) {
        return;  // the row is skipped: the name is not used
    }
    CheckOneName(name, typed);
    CheckOnlyTheEndCut(name, typed);
    constexpr std::string_view kNeverInName = "\"*/:<>?\\|";
    for (const char c : name) {
        Check(static_cast<unsigned char>(c) >= 0x20 && kNeverInName.find(c) == std::string::npos,
              "no character a file system refuses");
    }
    // Rename's new path: the old file's folder, the name, the old extension.
    const std::string old_path = "/music/old song.mp3";
    const std::string new_path = std::string(musictidy::FolderPartOf(old_path)) + name + ".mp3";
    Check(musictidy::NamePartOf(new_path) == name + ".mp3", "the name part is the new name");
    CheckInside("/music", new_path);
}

void CheckArtistFolderName(std::string_view typed) {
    const std::string artist = musictidy::CleanArtistFolderName(typed);
    CheckOneName(artist, typed);
    // Sort by artist's target folder: the destination joined with the artist.
    const std::string destination = "/destination";
    std::string folder;
    try {
        folder = musictidy::JoinPath(destination, artist);
    } catch (const musictidy::CommandError& error) {
        Check(!error.Message().empty(), "a refused join has a message");
        return;  // the command stops with that message
    }
    Check(folder == destination + "/" + artist, "the artist folder is the destination + name");
    CheckInside(destination, folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    CheckEnglishFileName(typed);
    CheckArtistFolderName(typed);
    return 0;
}
