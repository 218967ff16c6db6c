// Any typed text through the name cleaning of Rename and Sort by artist. The
// English file name, when Rename would use it, and the artist folder name,
// always used, are one name: never a separator, never "." or "..", never empty,
// no end that trimming would remove, UTF-8 when the typed text is; joined to
// their folder they stay inside it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/utf8.h"
#include "reorganise/name_cleaning.h"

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

void CheckEnglishFileName(std::string_view typed) {
    const std::string name = musictidy::CleanEnglishFileName(typed);
    if (musictidy::Trim(typed).empty() || name.empty()) {
        return;  // the row is skipped: the name is not used
    }
    CheckOneName(name, typed);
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
