#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// A file's bytes, read-only, for as long as the object lives: mapped into memory, so
// only the pages read cost memory.
class MappedFile {
public:
    // Nothing when the file cannot be opened or mapped.
    static std::optional<MappedFile> Open(const std::string& path);

    MappedFile(MappedFile&&) noexcept;
    MappedFile& operator=(MappedFile&&) noexcept;
    ~MappedFile();

    std::string_view Bytes() const noexcept;

private:
    struct Mapping;
    explicit MappedFile(std::unique_ptr<Mapping> mapping);
    std::unique_ptr<Mapping> mapping_;
};

// The folder of the running program's executable (UTF-8); empty when the system
// does not tell.
std::string ExecutableFolder();

}  // namespace musictidy
