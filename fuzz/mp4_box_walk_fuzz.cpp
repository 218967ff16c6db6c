// Any bytes as an M4A file, walked box by box for its artist: the artist is
// UTF-8, and no input makes the walk read more than its budget.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "scan/byte_source.h"
#include "scan/legacy_text_decoder.h"
#include "scan/memory_byte_source.h"
#include "scan/mp4_artist.h"
#include "scan/tag_window.h"
#include "text/utf8.h"

using musictidy::fuzz::Check;

namespace {

// Counts every byte asked of the input.
class CountedSource : public musictidy::ByteSource {
public:
    explicit CountedSource(std::string_view bytes) : inner_(bytes) {}
    std::uint64_t Size() const override { return inner_.Size(); }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) override {
        asked += length;
        return inner_.ReadAt(offset, into, length);
    }
    std::uint64_t asked = 0;

private:
    musictidy::MemoryByteSource inner_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static musictidy::TagWindow window;
    static musictidy::LegacyTextDecoder decoder;
    CountedSource source(std::string_view(reinterpret_cast<const char*>(data), size));
    window.Open(source);
    const std::string artist = musictidy::ArtistFromMp4(window, source.Size(), decoder);
    Check(musictidy::IsValidUtf8(artist), "the artist is UTF-8");
    Check(source.asked <= musictidy::kMp4ReadBudget, "the walk reads within its budget");
    return 0;
}
