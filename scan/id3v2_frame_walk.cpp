#include "scan/id3v2_frame_walk.h"

#include <algorithm>
#include <array>

namespace musictidy {

namespace {

// How far past a broken frame the walk looks for the next frame header.
constexpr std::uint64_t kResyncSpan = 64 * 1024;
constexpr std::size_t kResyncStep = 4096;

unsigned Byte(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value = (value << 8) | Byte(bytes, i);
    }
    return value;
}

// Four 7-bit bytes; nothing when one has its top bit set.
std::optional<std::uint32_t> SyncSafe(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (Byte(bytes, i) >= 0x80) {
            return std::nullopt;
        }
        value = (value << 7) | Byte(bytes, i);
    }
    return value;
}

// One frame ID of the tag's version: an upper-case letter, then upper-case
// letters and digits.
bool IsFrameId(std::string_view id) {
    if (id.empty() || id[0] < 'A' || id[0] > 'Z') {
        return false;
    }
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

class FrameWalk {
public:
    FrameWalk(TagWindow& window, const Id3v2TagHeader& header)
        : window_(window),
          version_(header.major_version),
          id_size_(header.major_version == 2 ? 3 : 4),
          header_size_(header.major_version == 2 ? 6 : 10),
          limit_(window.TagLimit()) {}

    std::optional<Id3v2ArtistFrame> Run(bool extended_header) {
        const std::string_view artist = version_ == 2 ? "TP1" : "TPE1";
        std::optional<Id3v2ArtistFrame> found;
        Walk(
            extended_header,
            [&](std::string_view id, std::uint64_t position, std::string_view header) {
                if (id != artist) {
                    return false;
                }
                found = ArtistFrame(position, SizeReadings(header), Flags(header));
                return true;
            },
            [](std::uint64_t) { return true; });
        return found;
    }

    std::vector<Id3v2FoundFrame> RunFor(bool extended_header,
                                        std::span<const std::string_view> ids) {
        std::vector<std::optional<Id3v2FoundFrame>> found(ids.size());
        std::size_t left = ids.size();
        // Past the first ID's frame, on only where a frame is passed over unread.
        const auto go_on_to = [&](std::uint64_t position) {
            return ids.empty() || !found[0] || window_.PassesOverFreely(position);
        };
        Walk(
            extended_header,
            [&](std::string_view id, std::uint64_t position, std::string_view header) {
                const auto wanted = std::find(ids.begin(), ids.end(), id);
                const auto index = static_cast<std::size_t>(wanted - ids.begin());
                if (wanted == ids.end() || found[index]) {
                    return false;
                }
                const std::string frame_id(id);  // the header's bytes go with the next read
                const std::uint16_t flags = Flags(header);
                if (const auto frame = ArtistFrame(position, SizeReadings(header), flags)) {
                    found[index] = Id3v2FoundFrame{frame_id, flags, std::string(frame->body)};
                } else {
                    found[index] = Id3v2FoundFrame{frame_id, flags, {}};
                }
                return --left == 0;
            },
            go_on_to);
        std::vector<Id3v2FoundFrame> frames;
        for (auto& frame : found) {
            if (frame && !frame->body.empty()) {
                frames.push_back(std::move(*frame));
            }
        }
        return frames;
    }

private:
    // Calls `at(id, position, header)` for each frame header from the first on,
    // until it returns true, `go_on_to(position)` of the next header as the frame
    // declares it returns false, or the tag ends. A frame `at` took is not passed
    // over: the walk ends with it.
    template <typename AtFrame, typename GoOnTo>
    void Walk(bool extended_header, AtFrame at, GoOnTo go_on_to) {
        std::uint64_t position = extended_header ? AfterExtendedHeader() : 0;
        while (position + header_size_ <= limit_) {
            const std::string_view header = window_.TagBytes(position, header_size_);
            if (header.size() < header_size_ || header[0] == '\0') {
                return;  // the end of the tag, or its padding
            }
            const std::string_view id = header.substr(0, id_size_);
            if (!IsFrameId(id)) {
                position = Resync(position + 1);
                continue;
            }
            // The header as it stands: `at` may read, which moves the window.
            const std::string held(header);
            if (at(std::string_view(held).substr(0, id_size_), position, held)) {
                return;
            }
            const auto declared = SizeReadings(held)[0];
            if (declared && !go_on_to(position + header_size_ + *declared)) {
                return;
            }
            const std::optional<std::uint64_t> size = BodySize(position, held);
            if (!size) {
                position = Resync(position + 1);
                continue;
            }
            position += header_size_ + *size;
        }
    }

    std::uint16_t Flags(std::string_view header) const {
        return version_ == 2 ? 0 : static_cast<std::uint16_t>(BigEndian(header.substr(8, 2)));
    }

    // The sizes a frame header may mean: as its version writes them, then in the
    // other form (iTunes wrote plain sizes into ID3v2.4 tags; some tools wrote
    // syncsafe ones into 2.3 tags).
    std::array<std::optional<std::uint64_t>, 2> SizeReadings(std::string_view header) const {
        if (version_ == 2) {
            return {BigEndian(header.substr(3, 3)), std::nullopt};
        }
        const std::string_view field = header.substr(4, 4);
        const std::optional<std::uint64_t> plain = BigEndian(field);
        const std::optional<std::uint32_t> safe = SyncSafe(field);
        const std::optional<std::uint64_t> sync_safe =
            safe ? std::optional<std::uint64_t>(*safe) : std::nullopt;
        // An unsynchronised tag can only be read forwards: one reading there.
        if (sync_safe == plain || window_.Unsynchronised()) {
            return {plain, std::nullopt};
        }
        return version_ == 4 ? std::array{sync_safe, plain} : std::array{plain, sync_safe};
    }

    // The size of the body of the frame at `position`: the first reading after
    // which the tag goes on as a tag does (another frame, padding or its end).
    // Nothing when no reading does: the size is broken.
    std::optional<std::uint64_t> BodySize(std::uint64_t position, std::string_view header) {
        const auto readings = SizeReadings(header);
        for (const auto& size : readings) {
            if (size && GoesOnAt(position + header_size_ + *size)) {
                return size;
            }
        }
        return std::nullopt;
    }

    // True when the tag's frames may go on at `position`: it is the end of the
    // tag, or holds padding or a frame header whose size fits in the tag.
    bool GoesOnAt(std::uint64_t position) {
        return position <= limit_ && GoesOn(position, window_.TagBytes(position, header_size_));
    }

    // The same, given the bytes at `position`.
    bool GoesOn(std::uint64_t position, std::string_view next) const {
        if (next.empty()) {
            return window_.TagEndsAt(position);
        }
        // Padding is zeros; a single zero byte inside a picture is not.
        if (next.find_first_not_of('\0') == std::string_view::npos) {
            return true;
        }
        return next.size() == header_size_ && IsFrameId(next.substr(0, id_size_)) &&
               Fits(position, next);
    }

    // The artist frame at `position`, read with the first size reading after
    // which the tag goes on, else with the first that fits in the tag: a frame
    // followed by rubbish still gives its artist. As with TagLib, a frame that
    // runs past the tag's end by less than a frame header is cut at the end.
    std::optional<Id3v2ArtistFrame> ArtistFrame(
        std::uint64_t position, const std::array<std::optional<std::uint64_t>, 2>& readings,
        std::uint16_t flags) {
        const std::uint64_t body = position + header_size_;
        std::optional<std::size_t> fitting;
        for (const auto& size : readings) {
            if (!size || *size > kLargestArtistFrame || body + *size > limit_ + header_size_) {
                continue;
            }
            const auto held = static_cast<std::size_t>(std::min(*size, limit_ - body));
            // The body and the header after it, in one piece.
            const std::string_view bytes = window_.TagBytes(body, held + header_size_);
            if (bytes.size() < held) {
                continue;
            }
            if (GoesOn(body + held, bytes.substr(held))) {
                return Id3v2ArtistFrame{flags, bytes.substr(0, held)};
            }
            fitting = fitting ? fitting : held;
        }
        if (!fitting) {
            return std::nullopt;
        }
        const std::string_view bytes = window_.TagBytes(body, *fitting);
        if (bytes.size() < *fitting) {
            return std::nullopt;
        }
        return Id3v2ArtistFrame{flags, bytes};
    }

    bool Fits(std::uint64_t position, std::string_view header) const {
        for (const auto& size : SizeReadings(header)) {
            if (size && position + header_size_ + *size <= limit_) {
                return true;
            }
        }
        return false;
    }

    // The position of the next frame header from `from` on (a frame ID whose
    // size fits in the tag), looked for over kResyncSpan bytes; the tag's limit
    // when there is none.
    std::uint64_t Resync(std::uint64_t from) {
        from = std::max(from, window_.EarliestTagPosition());
        const std::uint64_t end = std::min(limit_, from + kResyncSpan);
        for (std::uint64_t start = from; start + header_size_ <= end; start += kResyncStep) {
            const std::string_view bytes = window_.TagBytes(start, kResyncStep + header_size_ - 1);
            for (std::size_t i = 0; i + header_size_ <= bytes.size() && i < kResyncStep; ++i) {
                const std::string_view header = bytes.substr(i, header_size_);
                if (IsFrameId(header.substr(0, id_size_)) && Fits(start + i, header)) {
                    return start + i;
                }
            }
            if (bytes.size() < header_size_) {
                break;
            }
        }
        return limit_;
    }

    // Where the frames start after an extended header: its size counts itself in
    // ID3v2.4, not in 2.3. Some taggers set the flag but write no extended header.
    std::uint64_t AfterExtendedHeader() {
        const std::string_view field = window_.TagBytes(0, 4);
        if (field.size() < 4 || IsFrameId(field.substr(0, id_size_))) {
            return 0;
        }
        std::optional<std::uint64_t> start;
        if (version_ == 4) {
            const std::optional<std::uint32_t> size = SyncSafe(field);
            if (size && *size >= 6) {
                start = *size;
            }
        } else {
            start = 4 + static_cast<std::uint64_t>(BigEndian(field));
        }
        if (!start || *start + header_size_ > limit_) {
            return Resync(4);
        }
        return *start;
    }

    TagWindow& window_;
    const int version_;
    const std::size_t id_size_;
    const std::size_t header_size_;
    const std::uint64_t limit_;
};

}  // namespace

std::optional<Id3v2TagHeader> Id3v2TagHeader::Parse(std::string_view bytes) {
    if (bytes.size() < 10 || bytes.substr(0, 3) != "ID3") {
        return std::nullopt;
    }
    const auto major = Byte(bytes, 3);
    if (major < 2 || major > 4 || Byte(bytes, 4) == 0xFF) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> size = SyncSafe(bytes.substr(6, 4));
    if (!size) {
        return std::nullopt;
    }
    return Id3v2TagHeader{static_cast<int>(major), static_cast<std::uint8_t>(Byte(bytes, 5)),
                          *size};
}

std::optional<Id3v2ArtistFrame> FindArtistFrame(TagWindow& window, const Id3v2TagHeader& header) {
    const bool extended = header.major_version >= 3 && (header.flags & header.kExtendedHeader) != 0;
    return FrameWalk(window, header).Run(extended);
}

std::vector<Id3v2FoundFrame> FindFrames(TagWindow& window, const Id3v2TagHeader& header,
                                        std::span<const std::string_view> ids) {
    const bool extended = header.major_version >= 3 && (header.flags & header.kExtendedHeader) != 0;
    return FrameWalk(window, header).RunFor(extended, ids);
}

}  // namespace musictidy
