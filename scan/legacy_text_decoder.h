#pragma once

#include <string>
#include <string_view>

#include "text/legacy_text.h"

namespace musictidy {

// Decodes tag text that declares no encoding of its own or ISO-8859-1 (ID3v1
// fields, ID3v2 text frames with encoding byte 0) to UTF-8. Old Japanese tag
// editors stored Shift_JIS there, which a Japanese Windows desktop shows in its
// code page (932): text whose bytes are well-formed code page 932 and hold at
// least one double-byte character is read that way; any other text as
// ISO-8859-1. Pure ASCII is returned as it is, without conversion.
//
// The user-defined rows of code page 932 (lead bytes 0xF0 to 0xF9) count as not
// well-formed: they would turn Latin-1 names such as "Björk" (ö then 'r') into
// private-use characters.
class LegacyTextDecoder {
public:
    std::string ToUtf8(std::string_view bytes);

private:
    Cp932Converter cp932_;
};

// The classification above: true when `bytes` are well-formed code page 932
// outside its user-defined rows and hold at least one double-byte character.
bool LooksLikeCodePage932(std::string_view bytes) noexcept;

// ISO-8859-1 bytes as UTF-8.
std::string Utf8FromLatin1(std::string_view bytes);

}  // namespace musictidy
