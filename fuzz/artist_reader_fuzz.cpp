// Any bytes as an MP3 file, read through the scan's artist reader from a real
// file and from memory: the artist is UTF-8 and both ways agree.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_check.h"
#include "scan/artist_reader.h"
#include "text/utf8.h"

using musictidy::fuzz::Check;

namespace {

// One folder for the whole run, holding the file each input is written to;
// removed when the run ends.
class ScratchFile {
public:
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "musictidy-fuzz-XXXXXX");
        Check(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        folder_ = pattern;
        path_ = folder_ + "/input.mp3";
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::string& Path() const { return path_; }

    // A new file each time: truncating the old one makes some file systems (ext4)
    // write it out at close, which would slow the run down a hundredfold.
    void Write(std::string_view bytes) const {
        unlink(path_.c_str());
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        Check(fd >= 0, "the scratch file can be written");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
            Check(wrote > 0, "the scratch file takes every byte");
            done += static_cast<std::size_t>(wrote);
        }
        close(fd);
    }

private:
    std::string folder_;
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string from_bytes = musictidy::ReadArtistFromBytes(bytes);
    Check(musictidy::IsValidUtf8(from_bytes), "the artist read from memory is UTF-8");

    scratch.Write(bytes);
    const std::string from_file = musictidy::ReadArtistFromFile(scratch.Path());
    Check(musictidy::IsValidUtf8(from_file), "the artist read from a file is UTF-8");
    Check(from_file == from_bytes, "a file and its bytes give the same artist");
    return 0;
}
