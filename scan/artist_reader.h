#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scan/byte_source.h"
#include "scan/id3v2_frame_walk.h"
#include "scan/legacy_text_decoder.h"
#include "scan/tag_texts.h"
#include "scan/tag_window.h"

// The artist of an MP3 or M4A file as UTF-8 text; an M4A file (by its content,
// whatever its name) is read as mp4_artist.h says. Of an MP3 file: every value of its ID3v2 artist
// frame (TPE1, or v2.2's TP1) joined with "; " (no separator before the first non-empty text), or,
// when that gives nothing, the artist of its ID3v1 tag. Empty when the file has neither, cannot be
// read, or is malformed.
//
// Only what the artist needs is read: the first few KiB of the file, the frame
// headers of the ID3v2 tag up to its artist frame (every other frame, a cover
// picture above all, is passed over unread, unless the whole tag is
// unsynchronised and has to be decoded to be walked), the artist frame, and the
// last 128 bytes when an ID3v1 tag is needed. No audio is read, and no more than
// TagWindow::kReadBudget bytes of one file. Hostile tags (deeply nested chapter
// frames, compressed frames that expand without bound) are left unparsed.
namespace musictidy {

// Reads the artists of one file after another, reusing its buffers. One object
// serves one thread; threads that read in parallel each need their own.
class ArtistReader {
public:
    std::string ReadFile(const std::string& path);

    // The same for any byte source: the bytes of a file in memory, or a source
    // that watches what is read.
    std::string Read(ByteSource& source);

    // The artist and, in the same read of the tag, the readings of the artist and
    // the title (tag_readings.h). The budget and the frames passed over are the
    // artist's.
    TagTexts ReadTextsOfFile(const std::string& path);
    TagTexts ReadTexts(ByteSource& source);

private:
    std::string ReadOrThrow(ByteSource& source);
    TagTexts ReadTextsOrThrow(ByteSource& source);
    // The ID3v2 tag at the start of the file opened, its body set in the window.
    std::optional<Id3v2TagHeader> OpenId3v2Tag();
    // The artist of the file's ID3v1 tag; empty when it has none.
    std::string Id3v1Artist(std::uint64_t size);

    TagWindow window_;
    LegacyTextDecoder text_;
};

// One file, by a reader of its own.
std::string ReadArtistFromFile(const std::string& path);

// The same, for a whole file held in memory.
std::string ReadArtistFromBytes(std::string_view bytes);

}  // namespace musictidy
