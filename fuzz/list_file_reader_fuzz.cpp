// Any bytes as a list file: refused with a message exactly when they are not
// UTF-8; otherwise read line by line into fields that are UTF-8 and hold no
// line break or NUL, as many lines as the reader counted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "listfile/list_file_reader.h"
#include "platform/command_error.h"
#include "text/utf8.h"

using musictidy::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool utf8 = musictidy::IsValidUtf8(bytes);
    try {
        musictidy::ListFileReader reader(bytes);
        Check(utf8, "bytes that are not UTF-8 are refused");
        std::vector<std::string> fields;
        std::size_t lines = 0;
        while (reader.ReadLine(fields)) {
            ++lines;
            for (const std::string& field : fields) {
                Check(musictidy::IsValidUtf8(field), "every field is UTF-8");
                Check(field.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                      "no field holds a line break or NUL");
            }
        }
        Check(fields.empty(), "the end leaves no fields");
        Check(lines == reader.LineCount(), "as many lines read as counted");
        Check(!reader.ReadLine(fields), "the end stays the end");
    } catch (const musictidy::CommandError& error) {
        Check(!utf8, "UTF-8 bytes are never refused");
        Check(!error.Message().empty(), "a refusal has a message");
    }
    return 0;
}
