#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The undo journal of one run of Rename or Sort by artist: a UTF-8 text file, one
// record per line (LF), fields separated by tabs, the first field the record's kind:
//
//   musictidy journal 2
//   command    <TAB> rename | sort
//   started    <TAB> 2026-12-15 21:34:56 +09:00
//   folder     <TAB> PATH                 a folder the run created
//   move       <TAB> OLD <TAB> NEW <TAB> IDENTITY
//   unrecorded <TAB> 2026-12-15 21:35:10 +09:00
//   back       <TAB> N                    an undo took the N-th move back (from 1)
//   undone     <TAB> 2026-12-15 21:40:00 +09:00
//
// Records come in the order things happened. A move is recorded just before it is
// made and taken back from the file when it is not made, so a run killed at any
// point leaves every move it made recorded; one recorded move may not have been
// made. IDENTITY is the moved file's at its new place (file_identity.h), empty when
// it could not be read. "unrecorded" says the journal could not be written from
// there on while the run went on. "undone" comes once every move is back.
//
// Journals of the first format ("musictidy journal 1") record each move after it
// was made, without its identity, and have no "back" or "unrecorded" records.
//
// In a field, '%' and every byte below 0x20 are written as '%' and two hexadecimal
// digits ("%09" a tab, "%25" a '%'). A last line without its LF is a record cut
// short by a crash and is not read, nor is anything from a zero byte on.
inline constexpr std::string_view kJournalFirstLine = "musictidy journal 2";
inline constexpr std::string_view kFirstJournalFirstLine = "musictidy journal 1";
inline constexpr std::string_view kJournalSuffix = ".tsv";
// A run that could not begin its journal leaves an empty file of this suffix
// beside the journals, where it can, so that undo does not pass over it unawares.
inline constexpr std::string_view kUnrecordedSuffix = ".unrecorded";

std::string EscapeJournalField(std::string_view field);
void AppendEscapedJournalField(std::string& out, std::string_view field);
std::string UnescapeJournalField(std::string_view field);

// Where journals go: the program's state folder + "journal"; empty when there is
// no such folder.
std::string JournalFolder();

}  // namespace musictidy
