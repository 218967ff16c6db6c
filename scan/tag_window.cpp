#include "scan/tag_window.h"

#include <algorithm>
#include <cstring>

namespace musictidy {

namespace {

// Grows `buffer` to hold at least `size` bytes; it never shrinks, so a buffer
// that has grown once is reused as it is.
void EnsureSize(std::vector<char>& buffer, std::size_t size) {
    if (buffer.size() < size) {
        buffer.resize(std::max(size, buffer.size() * 2));
    }
}

}  // namespace

void TagWindow::Open(ByteSource& source) {
    source_ = &source;
    file_size_ = source.Size();
    bytes_read_ = 0;
    raw_offset_ = 0;
    raw_length_ = 0;
    SetTagBody(0, 0, false);
    Fill(0, kFirstRead, file_size_, false);
}

void TagWindow::Fill(std::uint64_t offset, std::size_t length, std::uint64_t limit, bool budgeted) {
    raw_offset_ = offset;
    raw_length_ = 0;
    limit = std::min(limit, file_size_);
    const std::uint64_t budget_left =
        budgeted ? kReadBudget - std::min(bytes_read_, kReadBudget) : kReadBudget;
    if (offset >= limit || budget_left == 0) {
        return;
    }
    const std::uint64_t wanted =
        std::min<std::uint64_t>({std::max(length, kSmallestRead), limit - offset, budget_left});
    const auto count = static_cast<std::size_t>(wanted);
    EnsureSize(raw_, count);
    bytes_read_ += count;
    raw_length_ = source_->ReadAt(offset, raw_.data(), count);
}

std::string_view TagWindow::FileBytes(std::uint64_t offset, std::size_t length) {
    if (offset >= file_size_) {
        return {};
    }
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, file_size_ - offset));
    if (offset < raw_offset_ || offset + length > raw_offset_ + raw_length_) {
        Fill(offset, length, file_size_, false);
    }
    const std::uint64_t skip = offset - raw_offset_;
    if (skip >= raw_length_) {
        return {};
    }
    return std::string_view(raw_.data() + skip, std::min<std::size_t>(length, raw_length_ - skip));
}

std::string_view TagWindow::RawFrom(std::uint64_t offset, std::size_t length, std::uint64_t limit) {
    if (offset < raw_offset_ || offset >= raw_offset_ + raw_length_) {
        Fill(offset, length, limit);
    }
    const std::uint64_t skip = offset - raw_offset_;
    if (skip >= raw_length_) {
        return {};
    }
    const std::uint64_t end = std::min<std::uint64_t>(raw_length_, limit - raw_offset_);
    return std::string_view(raw_.data() + skip,
                            static_cast<std::size_t>(std::min<std::uint64_t>(length, end - skip)));
}

void TagWindow::SetTagBody(std::uint64_t begin, std::uint64_t stored_length, bool unsynchronised) {
    tag_begin_ = std::min(begin, file_size_);
    tag_length_ = std::min(stored_length, file_size_ - tag_begin_);
    unsynchronised_ = unsynchronised;
    decoded_position_ = 0;
    decoded_length_ = 0;
    next_stored_ = tag_begin_;
    after_ff_ = false;
}

std::string_view TagWindow::TagBytes(std::uint64_t position, std::size_t length) {
    if (position >= tag_length_) {
        return {};
    }
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, tag_length_ - position));
    if (unsynchronised_) {
        return DecodedBytes(position, length);
    }
    const std::uint64_t offset = tag_begin_ + position;
    if (offset < raw_offset_ || offset + length > raw_offset_ + raw_length_) {
        Fill(offset, length, tag_begin_ + tag_length_);
    }
    const std::uint64_t skip = offset - raw_offset_;
    if (skip >= raw_length_) {
        return {};
    }
    return std::string_view(raw_.data() + skip, std::min<std::size_t>(length, raw_length_ - skip));
}

bool TagWindow::TagEndsAt(std::uint64_t position) const {
    if (position >= tag_length_) {
        return true;
    }
    if (unsynchronised_) {
        return next_stored_ >= tag_begin_ + tag_length_ &&
               position == decoded_position_ + decoded_length_;
    }
    return false;
}

void TagWindow::DropDecodedBefore(std::uint64_t position) {
    if (position <= decoded_position_) {
        return;
    }
    const auto drop = static_cast<std::size_t>(
        std::min<std::uint64_t>(position - decoded_position_, decoded_length_));
    std::memmove(decoded_.data(), decoded_.data() + drop, decoded_length_ - drop);
    decoded_length_ -= drop;
    decoded_position_ += drop;
}

std::string_view TagWindow::DecodedBytes(std::uint64_t position, std::size_t length) {
    if (position < decoded_position_) {
        return {};
    }
    const std::uint64_t stored_end = tag_begin_ + tag_length_;
    while (position + length > decoded_position_ + decoded_length_ && next_stored_ < stored_end) {
        // Bytes before `position` are never asked for again.
        DropDecodedBefore(position);
        const std::string_view stored = RawFrom(next_stored_, kUnsynchronisedChunk, stored_end);
        if (stored.empty()) {
            break;
        }
        EnsureSize(decoded_, decoded_length_ + stored.size());
        char* out = decoded_.data() + decoded_length_;
        for (const char byte : stored) {
            // 0xFF 0x00 stands for 0xFF: the 0x00 is dropped.
            if (after_ff_ && byte == '\0') {
                after_ff_ = false;
                continue;
            }
            *out++ = byte;
            after_ff_ = byte == '\xFF';
        }
        decoded_length_ = static_cast<std::size_t>(out - decoded_.data());
        next_stored_ += stored.size();
    }
    if (position < decoded_position_ || position >= decoded_position_ + decoded_length_) {
        return {};
    }
    const auto skip = static_cast<std::size_t>(position - decoded_position_);
    return std::string_view(decoded_.data() + skip, std::min(length, decoded_length_ - skip));
}

}  // namespace musictidy
