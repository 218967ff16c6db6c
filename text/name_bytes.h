#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// A file name on Linux is bytes, and names copied from old systems hold bytes that
// are not UTF-8 (Shift_JIS, Latin-1). The core's text keeps them without loss: each
// byte 0x80-0xFF that is not part of a well-formed UTF-8 character becomes the
// private-use character U+EF00 + byte (U+EF80-U+EFFF). Those 128 characters in a
// real name are written as the escapes of their own three bytes, so every name
// comes back byte for byte. Windows' UTF-16 names come as WTF-8 (an unpaired
// surrogate as its three generalised UTF-8 bytes), escaped the same way.

// The text for a name's bytes: well-formed UTF-8 whatever the bytes.
std::string TextFromNameBytes(std::string_view bytes);

// The name's bytes again: each U+EF80-U+EFFF back to its byte, the rest unchanged.
std::string NameBytesFromText(std::string_view text);

// True when the text holds an escaped byte (a character in U+EF80-U+EFFF).
bool HoldsEscapedBytes(std::string_view text) noexcept;

}  // namespace musictidy
