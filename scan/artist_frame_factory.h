#pragma once

#include <taglib/id3v2framefactory.h>

#include <type_traits>

namespace musictidy {

namespace frame_factory_detail {

template <typename MemberFunction>
struct FirstArgument;
template <typename Result, typename Class, typename Argument>
struct FirstArgument<Result (Class::*)(Argument) const> {
    using Type = Argument;
};

// TagLib 1.x declares the frame header type under a protected name, open only to
// its own factory; a factory of ours still has to override updateFrame(), so the
// type is taken from that member's signature instead of from its name.
struct FrameHeaderProbe : TagLib::ID3v2::FrameFactory {
    using Type = std::remove_pointer_t<
        typename FirstArgument<decltype(&FrameHeaderProbe::updateFrame)>::Type>;
};

}  // namespace frame_factory_detail

using Id3v2FrameHeader = frame_factory_detail::FrameHeaderProbe::Type;

// The ID3v2 frame factory of the artist reader. Every frame is left as raw bytes
// (an unknown frame) instead of being parsed into its type: this keeps TagLib out
// of the chapter frames (CHAP, CTOC), whose nested sub-frames it parses by
// recursion that a hostile file can drive until the stack overflows, and out of
// every frame we never read. Compressed frames are never expanded, except an
// artist frame small enough that its expansion stays bounded; a larger one is
// renamed so that it is not taken for the artist.
class ArtistFrameFactory : public TagLib::ID3v2::FrameFactory {
public:
    // The frame IDs the artist is read from (after TagLib's upgrade of v2.2/v2.3 IDs).
    static constexpr char kArtistFrameId[] = "TPE1";
    // What an artist frame too large to expand is renamed to.
    static constexpr char kRefusedFrameId[] = "XXXX";
    // zlib expands at most about 1032 times, so this keeps an expansion under ~1 MB.
    static constexpr unsigned int kLargestCompressedArtistFrame = 1024;

    static const ArtistFrameFactory& Instance();

protected:
    bool updateFrame(Id3v2FrameHeader* header) const override;

private:
    ArtistFrameFactory() = default;
};

}  // namespace musictidy
