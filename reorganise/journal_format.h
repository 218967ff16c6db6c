#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// The undo journal of one run of Rename or Sort by artist: a UTF-8 text file, one
// record per line (LF), fields separated by tabs, the first field the record's kind:
//
//   musictidy journal 3
//   command    <TAB> rename | sort
//   started    <TAB> 2026-12-15 21:34:56 +09:00
//   folder     <TAB> PATH                 a folder the run is about to create
//   move       <TAB> OLD <TAB> NEW <TAB> IDENTITY
//   via        <TAB> PATH                 a hidden name the move or undo in hand may
//                                         leave the file, its copy or a placeholder at
//   moved-file <TAB> IDENTITY             the file the move in hand moved, where another
//                                         program put it in place of the one recorded
//   unrecorded <TAB> 2026-12-15 21:35:10 +09:00
//   undoing    <TAB> N                    an undo is about to take the N-th move back
//   back       <TAB> N <TAB> IDENTITY     the N-th move (from 1) is back
//   undone     <TAB> 2026-12-15 21:40:00 +09:00
//
// Every state a run or an undo passes through on the disk is recorded before it
// exists: a folder before it is made, a move before it is made (taken back from
// the file when it is not made), each hidden name before it is given. So after a
// kill at any point the journal names every place a file may be found at. IDENTITY
// in "move" is the moved file's, looked at through the same route as the move, at
// the moment of the move (file_identity.h); in "back", the file's at its old place
// once it is back there (another one where the undo copied it across drives), so
// that an older run's undo knows the file as its own. "unrecorded" says the journal
// could not be written from there on while the run went on. "undone" comes once
// every move is back.
//
// Journals of format 2 have no "via" or "undoing" records, record each folder after
// it was made, and give in "move" the identity at the new place (a copy's own);
// those of format 1 record each move after it was made, without its identity, and
// have no "back" or "unrecorded" records.
//
// In a field, '%' and every byte below 0x20 are written as '%' and two hexadecimal
// digits ("%09" a tab, "%25" a '%'). A last line without its LF is a record cut
// short by a crash and is not read, nor is anything from a zero byte on.
inline constexpr std::string_view kJournalFirstLine = "musictidy journal 3";
inline constexpr std::string_view kSecondJournalFirstLine = "musictidy journal 2";
inline constexpr std::string_view kFirstJournalFirstLine = "musictidy journal 1";
inline constexpr std::string_view kJournalSuffix = ".tsv";
// A run that could not begin its journal leaves an empty file of this suffix
// beside the journals, where it can, so that undo does not pass over it unawares.
inline constexpr std::string_view kUnrecordedSuffix = ".unrecorded";

std::string EscapeJournalField(std::string_view field);
void AppendEscapedJournalField(std::string& out, std::string_view field);
std::string UnescapeJournalField(std::string_view field);

}  // namespace musictidy
