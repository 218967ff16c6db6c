#pragma once

#include <string>

namespace musictidy {

// One whole-process pass over a folder of MP3 or M4A files, run in a child process
// by the cover-art benchmark: "scan" (the scan), "taglib" (stock TagLib's FileRef
// reading each artist), "frame-loop" (the bare ID3 frame-header loop) or
// "box-loop" (the bare MP4 box-header loop).
// Exit status 0 when every file gave an artist.
int RunArtistPass(const std::string& mode, const std::string& folder);

}  // namespace musictidy
