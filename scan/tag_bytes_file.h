#pragma once

#include <taglib/tfile.h>

namespace musictidy {

// A TagLib file over a stream that the caller owns (tag bytes held in memory), so
// that TagLib's tag parsers can read from it. It has no tag or audio of its own
// and is never saved.
class TagBytesFile : public TagLib::File {
public:
    explicit TagBytesFile(TagLib::IOStream* stream) : TagLib::File(stream) {}

    TagLib::Tag* tag() const override { return nullptr; }
    TagLib::AudioProperties* audioProperties() const override { return nullptr; }
    bool save() override { return false; }
};

}  // namespace musictidy
