#include "scan/id3_artist.h"

#include <taglib/id3v2tag.h>
#include <taglib/tbytevector.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tstring.h>
#include <taglib/unknownframe.h>

#include <limits>
#include <vector>

#include "scan/artist_frame_factory.h"
#include "scan/tag_bytes_file.h"

namespace musictidy {

namespace {

constexpr std::uint16_t kId3v24FrameUnsynchronised = 0x0002;

TagLib::ByteVector Bytes(std::string_view text) {
    return TagLib::ByteVector(text.data(), static_cast<unsigned int>(text.size()));
}

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

std::string SyncSafe(std::uint32_t value) {
    std::string out;
    for (int shift = 21; shift >= 0; shift -= 7) {
        out += static_cast<char>((value >> shift) & 0x7F);
    }
    return out;
}

// A tag of the frame's version that holds only the frame, its size written in
// the form the version asks for, for TagLib to read.
std::string TagOfOneFrame(const Id3v2StoredFrame& frame) {
    const auto size = static_cast<std::uint32_t>(frame.body.size());
    std::string framed;
    if (frame.major_version == 2) {
        framed = "TP1" + BigEndian(size, 3);
    } else {
        std::uint16_t flags = frame.flags;
        if (frame.major_version == 4 && frame.tag_unsynchronised) {
            flags |= kId3v24FrameUnsynchronised;
        }
        framed = "TPE1" + (frame.major_version == 4 ? SyncSafe(size) : BigEndian(size, 4)) +
                 BigEndian(flags, 2);
    }
    framed.append(frame.body);
    std::string tag("ID3", 3);
    tag += static_cast<char>(frame.major_version);
    tag += std::string(2, '\0');
    tag += SyncSafe(static_cast<std::uint32_t>(framed.size()));
    return tag + framed;
}

// The values of a text frame: its encoding byte, then strings separated by a
// null (two aligned null bytes in UTF-16). Empty values between separators are
// kept; one separator at the very end only ends the last value.
std::vector<std::string_view> SplitValues(std::string_view text, bool wide) {
    const std::size_t unit = wide ? 2 : 1;
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t i = 0; i + unit <= text.size(); i += unit) {
        if (text[i] == '\0' && (!wide || text[i + 1] == '\0')) {
            values.push_back(text.substr(start, i - start));
            start = i + unit;
        }
    }
    if (start < text.size()) {
        values.push_back(text.substr(start));
    }
    return values;
}

bool StartsWithByteOrderMark(std::string_view value) {
    return value.size() >= 2 && ((value[0] == '\xFF' && value[1] == '\xFE') ||
                                 (value[0] == '\xFE' && value[1] == '\xFF'));
}

std::vector<std::string> TextFrameValues(std::string_view body, LegacyTextDecoder& decoder) {
    if (body.empty() || static_cast<unsigned char>(body[0]) > TagLib::String::UTF8) {
        return {};
    }
    const auto type = static_cast<TagLib::String::Type>(body[0]);
    const bool wide = type == TagLib::String::UTF16 || type == TagLib::String::UTF16BE;
    // In UTF-16 with byte-order marks a value without its own mark takes the first one's.
    std::string_view byte_order_mark = "\xFF\xFE";
    bool mark_seen = false;
    std::vector<std::string> values;
    for (const std::string_view value : SplitValues(body.substr(1), wide)) {
        if (type == TagLib::String::Latin1) {
            values.push_back(decoder.ToUtf8(value));
            continue;
        }
        TagLib::ByteVector bytes = Bytes(value);
        if (type == TagLib::String::UTF16) {
            if (StartsWithByteOrderMark(value)) {
                if (!mark_seen) {
                    byte_order_mark = value.substr(0, 2);
                    mark_seen = true;
                }
            } else {
                bytes = Bytes(byte_order_mark) + bytes;
            }
        }
        values.push_back(TagLib::String(bytes, type).to8Bit(true));
    }
    return values;
}

std::string JoinValues(const std::vector<std::string>& values) {
    std::string result;
    for (const auto& value : values) {
        if (!result.empty()) {
            result += "; ";
        }
        result += value;
    }
    return result;
}

bool IsId3v1Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::uint64_t Id3v2TagLength(std::string_view header) {
    if (header.size() < kId3v2HeaderSize || header.substr(0, 3) != "ID3") {
        return 0;
    }
    const auto major = static_cast<unsigned char>(header[3]);
    const auto revision = static_cast<unsigned char>(header[4]);
    const auto flags = static_cast<unsigned char>(header[5]);
    if (major < 2 || major > 4 || revision == 0xFF) {
        return 0;
    }
    std::uint64_t body = 0;
    for (int i = 6; i < 10; ++i) {
        const auto byte = static_cast<unsigned char>(header[static_cast<std::size_t>(i)]);
        if (byte >= 0x80) {
            return 0;
        }
        body = (body << 7) | byte;
    }
    const bool footer = major == 4 && (flags & 0x10) != 0;
    return kId3v2HeaderSize + body + (footer ? kId3v2HeaderSize : 0);
}

std::string ArtistFromId3v2Frame(const Id3v2StoredFrame& frame, LegacyTextDecoder& decoder) {
    if (frame.major_version < 2 || frame.major_version > 4 ||
        frame.body.size() > std::numeric_limits<std::uint32_t>::max() / 2) {
        return {};
    }
    TagLib::ByteVectorStream stream(Bytes(TagOfOneFrame(frame)));
    TagBytesFile file(&stream);
    const TagLib::ID3v2::Tag id3v2(&file, 0, &ArtistFrameFactory::Instance());
    const auto& frames = id3v2.frameListMap();
    const auto found = frames.find(ArtistFrameFactory::kArtistFrameId);
    if (found == frames.end() || found->second.isEmpty()) {
        return {};
    }
    const auto* unknown = dynamic_cast<const TagLib::ID3v2::UnknownFrame*>(found->second.front());
    if (unknown == nullptr) {
        return {};
    }
    const TagLib::ByteVector body = unknown->data();
    return JoinValues(TextFrameValues(std::string_view(body.data(), body.size()), decoder));
}

std::string ArtistFromId3v1Tag(std::string_view tag, LegacyTextDecoder& decoder) {
    if (tag.size() != kId3v1TagSize || tag.substr(0, 3) != "TAG") {
        return {};
    }
    // 30 bytes after the title, up to the first null, without surrounding blanks.
    std::string_view artist = tag.substr(33, 30);
    artist = artist.substr(0, artist.find('\0'));
    while (!artist.empty() && IsId3v1Space(artist.front())) {
        artist.remove_prefix(1);
    }
    while (!artist.empty() && IsId3v1Space(artist.back())) {
        artist.remove_suffix(1);
    }
    return decoder.ToUtf8(artist);
}

}  // namespace musictidy
