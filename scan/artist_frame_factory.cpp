#include "scan/artist_frame_factory.h"

#include <taglib/tbytevector.h>

namespace musictidy {

namespace {

// Clears every flag of the frame header (compression, data length, encryption),
// keeping its ID, size and version, so its bytes are taken as they stand.
void ClearFlags(Id3v2FrameHeader* header) {
    const unsigned int version = header->version();
    const TagLib::ByteVector id = header->frameID();
    TagLib::ByteVector plain("XXXX", 4);
    plain.append(TagLib::ByteVector::fromUInt(header->frameSize()));
    plain.append(TagLib::ByteVector(2, '\0'));
    header->setData(plain, 3u);  // v2.3 layout: a plain 32-bit size, no flags set
    header->setFrameID(id);
    header->setVersion(version);
}

}  // namespace

const ArtistFrameFactory& ArtistFrameFactory::Instance() {
    static const ArtistFrameFactory factory;
    return factory;
}

bool ArtistFrameFactory::updateFrame(Id3v2FrameHeader* header) const {
    // The base upgrades v2.2 and v2.3 frame IDs ("TP1" becomes "TPE1").
    const bool known = FrameFactory::updateFrame(header);
    const bool artist = known && header->frameID() == kArtistFrameId;
    if (!artist) {
        ClearFlags(header);
    } else if (header->compression() && header->frameSize() > kLargestCompressedArtistFrame) {
        ClearFlags(header);
        header->setFrameID(kRefusedFrameId);
    }
    // False: TagLib keeps the frame unparsed, as raw (and, for an artist, expanded) bytes.
    return false;
}

}  // namespace musictidy
