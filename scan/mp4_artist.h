#pragma once

#include <cstdint>
#include <string>

#include "scan/legacy_text_decoder.h"
#include "scan/tag_texts.h"
#include "scan/tag_window.h"

// The artist of an MP4 audio file (.m4a) as the shell shows it: every value of the
// "©ART" item of its moov/udta/meta/ilst box, joined with "; " as for MP3. No
// fallback to the album artist ("aART"), which is another property.
//
// The boxes are walked by their headers alone: the audio ("mdat"), the sample
// tables, a cover picture ("covr") and everything else off the path to the item
// are passed over unread, wherever they stand ("moov" after the audio too), with
// 32-bit and 64-bit sizes. A box whose size lies (past its parent's end, smaller
// than its header) ends the walk. Nothing past kMp4ReadBudget bytes is read.
namespace musictidy {

inline constexpr std::uint64_t kMp4ReadBudget = 64 * 1024;

// Whether the file's first box is one that starts an MP4 file ("ftyp", or a
// file without one that begins with its movie or its audio).
bool LooksLikeMp4(TagWindow& window);

// The artist; empty when the file has none or its boxes cannot be walked.
std::string ArtistFromMp4(TagWindow& window, std::uint64_t file_size, LegacyTextDecoder& decoder);

// The artist, and in the same walk the title ("©nam") and the readings iTunes keeps
// in "soar" (the artist's) and "sonm" (the title's).
TagTexts TextsFromMp4(TagWindow& window, std::uint64_t file_size, LegacyTextDecoder& decoder);

}  // namespace musictidy
