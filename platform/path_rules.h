#pragma once

#include <string>
#include <string_view>

// The program's own rules for splitting and joining path text. They work on the
// native separator: '/' on POSIX; '\' and the drive mark ':' on Windows ('/' is
// no separator for these rules there). All text is UTF-8; the rules only look at
// ASCII bytes, which never occur inside a multi-byte sequence.
namespace musictidy {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// A character that splits a path into folder and name ('/' on POSIX; '\' and ':' on Windows).
bool IsPathDelimiter(char c) noexcept;

// Everything up to and including the last delimiter; empty if there is none.
std::string_view FolderPartOf(std::string_view path) noexcept;

// Everything after the last delimiter; the whole text if there is none.
std::string_view NamePartOf(std::string_view path) noexcept;

// The folder a listed file lives in: the folder part without its final separator,
// unless that separator is the root's ("/a.mp3" gives "/", "C:\a.mp3" gives "C:\").
std::string_view FolderOf(std::string_view path) noexcept;

// From the last '.' to the end, when that '.' comes after the last delimiter; else empty.
std::string_view ExtensionOf(std::string_view path) noexcept;

// The text cut at its last '.', when that '.' comes after the last delimiter; else unchanged.
std::string_view WithoutExtension(std::string_view path) noexcept;

// True when the text ends with a character after which no separator is added
// ('/' on POSIX; '\', '/' or ':' on Windows).
bool EndsWithSeparator(std::string_view path) noexcept;

// Folder + separator (unless the folder already ends with one) + name.
std::string AppendToFolder(std::string_view folder, std::string_view name);

// Trimming removes every character whose code is U+0020 or below; nothing else.
std::string_view Trim(std::string_view text) noexcept;
std::string_view TrimRight(std::string_view text) noexcept;

// The same length and the same bytes once ASCII a-z are folded to upper case.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

// The order a folder's entries are listed in, as Windows lists them: by name, the
// ASCII letters taken as upper case, byte by byte otherwise (UTF-8 bytes keep the
// order of the characters); names equal that way by their bytes as they are.
bool ListedBefore(std::string_view a, std::string_view b) noexcept;

// True when the text holds a character the file system never accepts in a path
// (NUL on POSIX; control characters, '"', '<', '>' and '|' on Windows).
bool HoldsInvalidPathCharacter(std::string_view path) noexcept;

// The validating join: empty parts give the other part; a rooted second part wins;
// otherwise one separator between. Throws CommandError when either part holds an
// invalid path character, naming that part.
std::string JoinPath(std::string_view first, std::string_view second);

}  // namespace musictidy
