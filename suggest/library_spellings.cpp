#include "suggest/library_spellings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "model/column.h"
#include "text/ascii_text.h"

namespace musictidy {

namespace {

bool IsAsciiName(std::string_view text) {
    return IsAscii(text) && std::any_of(text.begin(), text.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

// A word in lower case with its long vowels short: "Tatsurou" and "Tatsuro" are one.
std::string FoldedWord(std::string_view word) {
    std::string folded;
    for (const char c : word) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char before = folded.empty() ? '\0' : folded.back();
        if ((before == 'o' && (lower == 'u' || lower == 'o')) || (before == 'u' && lower == 'u')) {
            continue;  // ou, oo: one long o; uu: one long u
        }
        folded.push_back(lower);
    }
    return folded;
}

// The words of a name, folded and sorted, so that neither their order nor their case
// counts; signs between words are no words.
std::string Key(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\'') {
            word.push_back(c);
        } else if (!word.empty()) {
            words.push_back(FoldedWord(word));
            word.clear();
        }
    }
    std::sort(words.begin(), words.end());
    std::string key;
    for (const std::string& each : words) {
        key.append(each).push_back(' ');
    }
    return key;
}

}  // namespace

LibrarySpellings::LibrarySpellings(const MusicList& list) {
    for (int row = 1; row < list.RowCount(); ++row) {
        const std::string_view artist = TrimAsciiSpaces(list.Cell(Column::kArtist, row));
        if (IsAsciiName(artist)) {
            spellings_.try_emplace(Key(artist), artist);
        }
    }
}

std::optional<std::string> LibrarySpellings::Find(std::string_view suggested) const {
    if (spellings_.empty()) {
        return std::nullopt;
    }
    const auto found = spellings_.find(Key(suggested));
    if (found == spellings_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace musictidy
