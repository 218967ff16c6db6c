#pragma once

#include <string>

namespace musictidy {

// One whole-process pass over a folder of MP3 files, run in a child process by
// the cover-art benchmark: "scan" (the MP3 scan), "taglib" (stock TagLib's
// FileRef reading each artist) or "frame-loop" (the bare frame-header loop).
// Exit status 0 when every file gave an artist.
int RunArtistPass(const std::string& mode, const std::string& folder);

}  // namespace musictidy
