#include "scan/mp4_artist.h"

#include <taglib/tbytevector.h>
#include <taglib/tstring.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/utf8.h"

namespace musictidy {

namespace {

// A hostile file could hold millions of tiny boxes: the walk gives up after these.
constexpr int kMostBoxes = 4096;
// An artist longer than this is cut there.
constexpr std::size_t kLongestValue = TagWindow::kSmallestRead;

constexpr std::string_view kArtistItem =
    "\xA9"
    "ART";
constexpr std::string_view kTitleItem =
    "\xA9"
    "nam";

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

struct Box {
    std::string_view type;  // valid until the next read
    std::uint64_t content = 0;
    std::uint64_t end = 0;
};

class BoxWalk {
public:
    BoxWalk(TagWindow& window) : window_(window) {}

    // The box at `at`, which must end by `limit`; nothing when there is none, its
    // size lies, or the walk has spent what it may read.
    std::optional<Box> At(std::uint64_t at, std::uint64_t limit) {
        if (limit <= at || limit - at < 8 || ++boxes_ > kMostBoxes || !MayRead()) {
            return std::nullopt;
        }
        const std::string_view header = window_.FileBytes(at, 16);
        if (header.size() < 8) {
            return std::nullopt;
        }
        std::uint64_t size = BigEndian(header.substr(0, 4));
        std::uint64_t header_size = 8;
        if (size == 1) {
            if (header.size() < 16) {
                return std::nullopt;
            }
            size = BigEndian(header.substr(8, 8));
            header_size = 16;
        } else if (size == 0) {
            size = limit - at;  // to the end of the file (or of its parent)
        }
        if (size < header_size || size > limit - at) {
            return std::nullopt;
        }
        return Box{header.substr(4, 4), at + header_size, at + size};
    }

    // The first child of type `type` among the boxes in [begin, end).
    std::optional<Box> Find(std::uint64_t begin, std::uint64_t end, std::string_view type) {
        for (std::optional<Box> box = At(begin, end); box; box = At(box->end, end)) {
            if (box->type == type) {
                return box;
            }
        }
        return std::nullopt;
    }

    std::string_view Bytes(std::uint64_t at, std::size_t length) {
        return MayRead() ? window_.FileBytes(at, length) : std::string_view();
    }

private:
    // Each read is of kSmallestRead bytes or less (a value is cut to that much), so
    // stopping before the budget could be passed keeps every file within it.
    bool MayRead() const {
        return window_.BytesRead() + TagWindow::kSmallestRead <= kMp4ReadBudget;
    }

    TagWindow& window_;
    int boxes_ = 0;
};

// One "data" box's value as UTF-8: type 1 is UTF-8 (text that is not is read as
// legacy text, as old Japanese taggers wrote it), 2 is UTF-16 (big-endian); other
// types hold no text.
std::string ValueText(std::uint64_t type, std::string_view value, LegacyTextDecoder& decoder) {
    if (type == 2) {
        return TagLib::String(TagLib::ByteVector(value.data(), static_cast<unsigned>(value.size())),
                              TagLib::String::UTF16BE)
            .to8Bit(true);
    }
    if (type != 1) {
        return {};
    }
    return IsValidUtf8(value) ? std::string(value) : decoder.ToUtf8(value);
}

}  // namespace

bool LooksLikeMp4(TagWindow& window) {
    const std::string_view type = window.FileBytes(4, 4);
    return type == "ftyp" || type == "moov" || type == "mdat";
}

namespace {

// The values of each item named in `items` (each item's values joined with "; ", as
// for MP3: no separator before the first text that is not empty), in their order;
// empty for an item the file lacks.
std::vector<std::string> ItemTexts(TagWindow& window, std::uint64_t file_size,
                                   LegacyTextDecoder& decoder,
                                   std::span<const std::string_view> items) {
    std::vector<std::string> texts(items.size());
    BoxWalk walk(window);
    const auto moov = walk.Find(0, file_size, "moov");
    const auto udta = moov ? walk.Find(moov->content, moov->end, "udta") : std::nullopt;
    auto meta = udta ? walk.Find(udta->content, udta->end, "meta") : std::nullopt;
    if (!meta) {
        return texts;
    }
    // "meta" is a full box (version and flags first), except in files written by
    // QuickTime's rules, where its first child follows at once.
    if (walk.Bytes(meta->content + 4, 4) != "hdlr") {
        meta->content += 4;
    }
    const auto ilst = walk.Find(meta->content, meta->end, "ilst");
    if (!ilst) {
        return texts;
    }
    for (auto item = walk.At(ilst->content, ilst->end); item;
         item = walk.At(item->end, ilst->end)) {
        const auto wanted = std::find(items.begin(), items.end(), item->type);
        if (wanted == items.end()) {
            continue;
        }
        std::string& text = texts[static_cast<std::size_t>(wanted - items.begin())];
        const std::uint64_t item_end = item->end;
        for (auto data = walk.At(item->content, item_end); data;
             data = walk.At(data->end, item_end)) {
            if (data->type != "data" || data->end - data->content < 8) {
                continue;
            }
            const std::uint64_t data_end = data->end;
            const std::uint64_t type = BigEndian(walk.Bytes(data->content, 4)) & 0xFFFFFF;
            const std::uint64_t length = data_end - data->content - 8;
            const std::string value = ValueText(
                type,
                walk.Bytes(data->content + 8, static_cast<std::size_t>(
                                                  length < kLongestValue ? length : kLongestValue)),
                decoder);
            if (!text.empty()) {
                text += "; ";
            }
            text += value;
        }
    }
    return texts;
}

}  // namespace

std::string ArtistFromMp4(TagWindow& window, std::uint64_t file_size, LegacyTextDecoder& decoder) {
    const std::string_view items[] = {kArtistItem};
    return std::move(ItemTexts(window, file_size, decoder, items).front());
}

TagTexts TextsFromMp4(TagWindow& window, std::uint64_t file_size, LegacyTextDecoder& decoder) {
    const std::string_view items[] = {kArtistItem, kTitleItem, "soar", "sonm", "aART", "soaa"};
    std::vector<std::string> texts = ItemTexts(window, file_size, decoder, items);
    std::string artist_reading =
        ArtistReading(std::move(texts[2]), texts[0], texts[4], std::move(texts[5]));
    return {std::move(texts[0]),
            {std::move(artist_reading), std::move(texts[1]), std::move(texts[3])}};
}

}  // namespace musictidy
