#pragma once

// MP3 files built to trip a tag reader: chapter frames nested thousands deep, and a
// small compressed frame that expands a thousandfold.

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/mp3_fixture.h"

namespace musictidy::testing {

// An ID3v2.4 tag whose first frame is a CHAP frame holding a CHAP frame holding ...
// `depth` levels deep, followed by `after` (ready frames).
inline std::string NestedChapterTag(int depth, const std::string& after = "") {
    const std::string chapter_fields("c\0\0\0\0\0\0\0\0\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 18);
    const std::string innermost = Id3v2TextFrame("TIT2", {"deep"}, 4, Id3Text::kLatin1);
    const std::size_t frame_header = 10;
    std::string frames;
    frames.reserve(static_cast<std::size_t>(depth) * (frame_header + chapter_fields.size()) +
                   innermost.size() + after.size());
    for (int level = 0; level < depth; ++level) {
        const auto inside = static_cast<std::uint32_t>(static_cast<std::size_t>(depth - level - 1) *
                                                           (frame_header + chapter_fields.size()) +
                                                       innermost.size());
        frames += "CHAP" + SynchSafe(static_cast<std::uint32_t>(chapter_fields.size()) + inside);
        frames += std::string(2, '\0');
        frames += chapter_fields;
    }
    frames += innermost;
    frames += after;
    return Id3v2Tag(4, frames, 64);
}

// zlib data of `prefix` then `run` copies of `byte`, made in small steps so the
// test itself never holds the expansion.
inline std::string CompressedRun(const std::string& prefix, std::size_t run, char byte) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("deflateInit failed");
    }
    std::vector<unsigned char> input(1 << 16, static_cast<unsigned char>(byte));
    std::vector<unsigned char> output(1 << 16);
    std::string compressed;
    std::size_t left = run;
    int result = Z_OK;
    std::string first = prefix;
    do {
        const std::size_t step = std::min(left, input.size() - first.size());
        left -= step;
        if (!first.empty()) {
            std::copy(first.begin(), first.end(), input.begin());
        }
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(step + first.size());
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            result = deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(output.data()),
                              output.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (!first.empty()) {
            std::fill(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(first.size()),
                      static_cast<unsigned char>(byte));
            first.clear();
        }
    } while (left > 0);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate did not finish");
    }
    return compressed;
}

// An ID3v2.4 text frame (Latin-1) whose body is zlib-compressed, with the
// compression and data-length flags set: `text` then `run` letters 'A' once inflated.
inline std::string CompressedTextFrame(const std::string& id, const std::string& text,
                                       std::size_t run) {
    const std::string body = std::string(1, '\0') + text;
    const auto expanded = static_cast<std::uint32_t>(body.size() + run);
    return Id3v2Frame(id, SynchSafe(expanded) + CompressedRun(body, run, 'A'), 4, 0x0009);
}

}  // namespace musictidy::testing
