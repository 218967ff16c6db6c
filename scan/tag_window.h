#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "scan/byte_source.h"

namespace musictidy {

// The bytes of one file as the artist reader asks for them, read in small pieces
// into buffers that the next file reuses. It reads a few KiB at the start of a
// file, then only where it is asked to, and never more than kReadBudget bytes of
// one file's tag, whatever the tag declares.
//
// Tag bytes are seen as the tag's frames give their sizes: a tag whose whole body
// is unsynchronised (ID3v2.2 and 2.3) is decoded as it is read, in chunks, so
// that its bytes can be asked for by the positions its frames declare; such a
// view only moves forwards.
//
// A view returned by one call stays valid until the next call.
class TagWindow {
public:
    static constexpr std::size_t kFirstRead = 4096;
    static constexpr std::size_t kSmallestRead = 4096;
    static constexpr std::size_t kUnsynchronisedChunk = 64 * 1024;
    static constexpr std::uint64_t kReadBudget = 16u << 20;

    // Starts on a new file: forgets the last one and reads the first few KiB.
    void Open(ByteSource& source);

    // The file's bytes [offset, offset + length) (its header, its ID3v1 tag);
    // fewer where the file ends. Outside the read budget.
    std::string_view FileBytes(std::uint64_t offset, std::size_t length);

    // The tag body is the file's bytes [begin, begin + stored_length), as stored:
    // unsynchronised as a whole or not.
    void SetTagBody(std::uint64_t begin, std::uint64_t stored_length, bool unsynchronised);

    // An upper bound on the positions of the tag body (its stored length, or the
    // rest of the file when that is shorter).
    std::uint64_t TagLimit() const { return tag_length_; }

    // The tag body's bytes [position, position + length) as its frames count them
    // (after unsynchronisation is undone); fewer where the body ends or the read
    // budget is spent. In an unsynchronised body, positions before the last one
    // asked for may be gone and give nothing.
    std::string_view TagBytes(std::uint64_t position, std::size_t length);

    bool Unsynchronised() const { return unsynchronised_; }

    // Whether TagBytes(position, ...) can be had without reading the bytes before
    // it: always, unless the body is unsynchronised and decoded only up to before
    // `position` (passing frames over there means reading and decoding them).
    bool PassesOverFreely(std::uint64_t position) const {
        return !unsynchronised_ || position < decoded_position_ + decoded_length_;
    }

    // The first position TagBytes() can still give (0 unless the body is
    // unsynchronised).
    std::uint64_t EarliestTagPosition() const { return unsynchronised_ ? decoded_position_ : 0; }

    // True when the tag body's bytes end at `position`, as far as they are known:
    // its stored length, the end of the file, or, unsynchronised, the end of the
    // decoded bytes once every stored byte is decoded.
    bool TagEndsAt(std::uint64_t position) const;

    // The bytes read from the source since Open().
    std::uint64_t BytesRead() const { return bytes_read_; }

private:
    // Reads [offset, offset + length) into the raw buffer, reading at least
    // kSmallestRead bytes but nothing at or after `limit`; `budgeted`: no more
    // than what is left of the read budget (the tag's reads).
    void Fill(std::uint64_t offset, std::size_t length, std::uint64_t limit, bool budgeted = true);
    // At least one byte from `offset` (at most `length`), from the raw buffer when
    // it holds `offset`, else read; nothing at or after `limit`.
    std::string_view RawFrom(std::uint64_t offset, std::size_t length, std::uint64_t limit);
    std::string_view DecodedBytes(std::uint64_t position, std::size_t length);
    void DropDecodedBefore(std::uint64_t position);

    ByteSource* source_ = nullptr;
    std::uint64_t file_size_ = 0;
    std::uint64_t bytes_read_ = 0;

    // File bytes [raw_offset_, raw_offset_ + raw_length_).
    std::vector<char> raw_;
    std::uint64_t raw_offset_ = 0;
    std::size_t raw_length_ = 0;

    std::uint64_t tag_begin_ = 0;
    std::uint64_t tag_length_ = 0;
    bool unsynchronised_ = false;

    // An unsynchronised body: decoded bytes [decoded_position_, + decoded_length_),
    // and the stored byte that comes next.
    std::vector<char> decoded_;
    std::uint64_t decoded_position_ = 0;
    std::size_t decoded_length_ = 0;
    std::uint64_t next_stored_ = 0;
    bool after_ff_ = false;
};

}  // namespace musictidy
