#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scan/tag_window.h"

namespace musictidy {

// The 10-byte header of an ID3v2 tag (2.2, 2.3 or 2.4) at the start of a file.
struct Id3v2TagHeader {
    static constexpr std::uint8_t kUnsynchronisation = 0x80;
    static constexpr std::uint8_t kExtendedHeader = 0x40;

    int major_version = 0;
    std::uint8_t flags = 0;
    std::uint64_t body_length = 0;  // the bytes after the header that hold the frames

    // Nothing when `bytes` do not start with such a header.
    static std::optional<Id3v2TagHeader> Parse(std::string_view bytes);
};

// The first artist frame of a tag (TPE1, or TP1 in ID3v2.2): its two flag bytes
// (0 in 2.2) and its body, as stored in the frame (after the whole tag's
// unsynchronisation is undone). The body is a view into the window.
struct Id3v2ArtistFrame {
    std::uint16_t flags = 0;
    std::string_view body;
};

// The longest artist frame the reader takes; a longer one is taken for none.
inline constexpr std::size_t kLargestArtistFrame = 1u << 20;

// Walks the frame headers of the tag whose header is `header` and whose body is
// set in `window`, from the first frame to the first artist frame, passing over
// every other frame without reading its body. Copes with an extended header,
// frame sizes written in the other ID3v2.3/2.4 form (plain or syncsafe) and
// broken frames (it resynchronises on the next frame header). Nothing when the
// tag holds no artist frame that can be read whole.
std::optional<Id3v2ArtistFrame> FindArtistFrame(TagWindow& window, const Id3v2TagHeader& header);

// A frame the walk below found: its ID, its flag bytes and a copy of its body.
struct Id3v2FoundFrame {
    std::string id;
    std::uint16_t flags = 0;
    std::string body;
};

// The same walk, on to the first frame of each of the IDs given (of the tag's
// version) or the tag's end, whichever comes first; every other frame, a picture
// above all, is passed over unread. Past the frame of the first ID, the one that
// must be found, the walk goes on only where it passes frames over without reading
// them: in a tag unsynchronised as a whole it stops at the bytes not decoded yet.
// The frames found, in the order of `ids`; an ID the tag lacks is left out.
std::vector<Id3v2FoundFrame> FindFrames(TagWindow& window, const Id3v2TagHeader& header,
                                        std::span<const std::string_view> ids);

}  // namespace musictidy
