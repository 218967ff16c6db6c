#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// A name's text as a person should read it, for display only: text with escaped
// bytes (see name_bytes.h) gets those bytes decoded as an old system would have
// written them. The name's bytes are read as CP932 (Shift_JIS as Windows has it)
// when they are well-formed CP932 holding at least one double-byte character and
// no user-defined one; otherwise each stray byte is read as ISO-8859-1, and the
// UTF-8 around it stays. Other text is returned as it is. Never leads to a file.
std::string ReadableName(std::string_view text);

}  // namespace musictidy
