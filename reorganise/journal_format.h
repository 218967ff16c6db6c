#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The undo journal of one run of Rename or Sort by artist: a UTF-8 text file, one
// record per line (LF), fields separated by tabs, the first field the record's kind:
//
//   musictidy journal 1
//   command <TAB> rename | sort
//   started <TAB> 2026-12-15 21:34:56 +09:00
//   folder  <TAB> PATH                a folder the run created
//   move    <TAB> OLD <TAB> NEW       a file the run moved, once it has moved
//   undone  <TAB> 2026-12-15 21:40:00 +09:00
//
// Records come in the order things happened. In a field, '%' and every byte below
// 0x20 are written as '%' and two hexadecimal digits ("%09" a tab, "%25" a '%').
// A last line without its LF is a record cut short by a crash and is not read.
inline constexpr std::string_view kJournalFirstLine = "musictidy journal 1";
inline constexpr std::string_view kJournalSuffix = ".tsv";

std::string EscapeJournalField(std::string_view field);
std::string UnescapeJournalField(std::string_view field);

// Where journals go: the program's state folder + "journal"; empty when there is
// no such folder.
std::string JournalFolder();

}  // namespace musictidy
