#include "platform/path_rules.h"

#include <algorithm>

#include "platform/command_error.h"

namespace musictidy {

namespace {

// Asked for every path of every row: one search of the whole text, not a call a byte.
std::string_view::size_type LastDelimiter(std::string_view path) noexcept {
#ifdef _WIN32
    return path.find_last_of("\\:");
#else
    return path.rfind('/');
#endif
}

// The last '.' that stands after the last delimiter, or npos.
std::string_view::size_type ExtensionDot(std::string_view path) noexcept {
    for (auto i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (c == '.') {
            return i - 1;
        }
        if (IsPathDelimiter(c)) {
            break;
        }
    }
    return std::string_view::npos;
}

bool IsTrimmed(char c) noexcept {
    return static_cast<unsigned char>(c) <= 0x20;
}

}  // namespace

bool IsPathDelimiter(char c) noexcept {
#ifdef _WIN32
    return c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

std::string_view FolderPartOf(std::string_view path) noexcept {
    const auto last = LastDelimiter(path);
    return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

std::string_view NamePartOf(std::string_view path) noexcept {
    const auto last = LastDelimiter(path);
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string_view FolderOf(std::string_view path) noexcept {
    std::string_view folder = FolderPartOf(path);
    if (folder.size() >= 2 && folder.back() == kPathSeparator &&
        !IsPathDelimiter(folder[folder.size() - 2])) {
        folder.remove_suffix(1);
    }
    return folder;
}

std::string_view ExtensionOf(std::string_view path) noexcept {
    const auto dot = ExtensionDot(path);
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot);
}

std::string_view WithoutExtension(std::string_view path) noexcept {
    const auto dot = ExtensionDot(path);
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

bool EndsWithSeparator(std::string_view path) noexcept {
    if (path.empty()) {
        return false;
    }
#ifdef _WIN32
    return path.back() == '\\' || path.back() == '/' || path.back() == ':';
#else
    return path.back() == '/';
#endif
}

std::string AppendToFolder(std::string_view folder, std::string_view name) {
    std::string result;
    result.reserve(folder.size() + 1 + name.size());
    result.append(folder);
    if (!EndsWithSeparator(folder)) {
        result.push_back(kPathSeparator);
    }
    result.append(name);
    return result;
}

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    return TrimRight(text);
}

std::string_view TrimRight(std::string_view text) noexcept {
    while (!text.empty() && IsTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string_view::size_type i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool HoldsInvalidPathCharacter(std::string_view path) noexcept {
#ifdef _WIN32
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '<' || c == '>' || c == '|') {
            return true;
        }
    }
    return false;
#else
    // Asked for every path of every move: memchr looks at many bytes at once.
    return path.find('\0') != std::string_view::npos;
#endif
}

namespace {

bool IsRooted(std::string_view path) noexcept {
#ifdef _WIN32
    return (!path.empty() && (path[0] == '\\' || path[0] == '/')) ||
           (path.size() >= 2 && path[1] == ':');
#else
    return !path.empty() && path[0] == '/';
#endif
}

void CheckPathCharacters(std::string_view part) {
    if (HoldsInvalidPathCharacter(part)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + std::string(part) + "]");
    }
}

}  // namespace

std::string JoinPath(std::string_view first, std::string_view second) {
    if (first.empty()) {
        return std::string(second);
    }
    if (second.empty()) {
        return std::string(first);
    }
    CheckPathCharacters(first);
    CheckPathCharacters(second);
    if (IsRooted(second)) {
        return std::string(second);
    }
    return AppendToFolder(first, second);
}

}  // namespace musictidy

namespace musictidy {

bool ListedBefore(std::string_view a, std::string_view b) noexcept {
    const auto upper = [](char c) {
        return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return upper(a[i]) < upper(b[i]);
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

}  // namespace musictidy
