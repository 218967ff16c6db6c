#include "suggest/english_name_suggester.h"

#include <algorithm>
#include <cctype>

#include "suggest/code_points.h"
#include "suggest/romaji_words.h"
#include "suggest/text_folding.h"

namespace musictidy {

namespace {

bool IsAsciiAlphanumeric(char32_t c) {
    return c < 0x80 && std::isalnum(static_cast<unsigned char>(c));
}

// Spaces: none at the ends, one where there were several.
std::string Tidy(std::string_view text) {
    std::string tidy;
    tidy.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) {
            continue;
        }
        tidy.push_back(c);
    }
    if (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
    }
    return tidy;
}

std::string_view TrimAsciiSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasAlphanumeric(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Whether a word next to romanised Japanese needs a space between them: letters and
// digits do ("01 Arigato"), an opening bracket before a word and a closing one after it.
bool NeedsSpaceBefore(char32_t next) {
    return IsAsciiAlphanumeric(next) || next == U'(' || next == U'[';
}

bool NeedsSpaceAfter(char32_t previous) {
    return IsAsciiAlphanumeric(previous) || previous == U')' || previous == U']';
}

}  // namespace

std::optional<std::string> EnglishNameSuggester::Suggest(std::string_view text, NameKind kind) {
    if (IsAscii(text)) {
        const std::string_view trimmed = TrimAsciiSpaces(text);
        return trimmed.empty() ? std::nullopt : std::optional<std::string>(trimmed);
    }
    const auto code_points = CodePointsFromUtf8(text);
    if (!code_points) {
        return std::nullopt;
    }
    const auto folded = FoldToAsciiAndJapanese(*code_points);
    if (!folded) {
        return std::nullopt;
    }
    std::string suggestion;
    for (std::size_t start = 0; start < folded->size();) {
        std::size_t end = start;
        const bool japanese = IsJapaneseLetter((*folded)[start]);
        while (end < folded->size() && IsJapaneseLetter((*folded)[end]) == japanese) {
            ++end;
        }
        const std::u32string_view run = std::u32string_view(*folded).substr(start, end - start);
        if (!japanese) {
            suggestion += Utf8FromCodePoints(run);
            start = end;
            continue;
        }
        const auto words = RomajiWords(analyser_.Analyse(Utf8FromCodePoints(run)), kind);
        if (!words) {
            return std::nullopt;
        }
        if (start > 0 && NeedsSpaceAfter((*folded)[start - 1])) {
            suggestion += ' ';
        }
        for (std::size_t i = 0; i < words->size(); ++i) {
            const RomajiWord& word = (*words)[i];
            std::string written = word.text;
            const bool first_word = !HasAlphanumeric(suggestion);
            if (kind == NameKind::kArtist || !word.particle || first_word) {
                written[0] =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(written[0])));
            }
            if (i > 0) {
                suggestion += ' ';
            }
            suggestion += written;
        }
        if (end < folded->size() && NeedsSpaceBefore((*folded)[end])) {
            suggestion += ' ';
        }
        start = end;
    }
    std::string tidy = Tidy(suggestion);
    if (tidy.empty()) {
        return std::nullopt;
    }
    return tidy;
}

}  // namespace musictidy
