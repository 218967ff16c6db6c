/*
 * Turns a reading tag's text into romaji for a person's name. KanaParts folds the text to hiragana
 * and cuts it into parts. CapitalisedKana romanises each part, capitalises it and shortens its
 * long vowels.
 */
#include "suggest/reading_tag_kana.h"

#include <cctype>

#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "suggest/person_names.h"
#include "suggest/text_folding.h"
#include "text/utf8.h"

namespace musictidy {

std::vector<std::string> KanaParts(std::string_view reading) {
    // Half-width katakana as older Japanese taggers write readings (ﾔﾏｼﾀ ﾀﾂﾛｳ), and sound
    // marks written apart, as the kana they make.
    const auto written = CodePointsFromUtf8(reading);
    // A failure at any step, such as text that is not valid UTF-8, leaves points empty and gives
    // no parts.
    const auto folded = written ? FoldToAsciiAndJapanese(*written) : std::nullopt;
    const auto points =
        folded ? CodePointsFromUtf8(HiraganaOf(Utf8FromCodePoints(*folded))) : std::nullopt;
    std::vector<std::string> parts;
    if (!points) {
        return parts;
    }
    std::u32string part;
    const auto flush = [&] {
        if (!part.empty()) {
            parts.push_back(Utf8FromCodePoints(part));
            part.clear();
        }
    };
    for (const char32_t c : *points) {
        // Repeated separators give no empty part, because flush skips an empty part.
        if (c == U' ' || c == U'\u3000' || c == U'\u30FB') {
            flush();
        } else if ((c >= U'\u3041' && c <= U'\u3096') || c == U'\u30FC' || c == U'\u309D' ||
                   c == U'\u309E') {
            part.push_back(c);
        } else {
            // One character that is not kana drops every part, even those already flushed.
            return {};
        }
    }
    flush();
    return parts;
}

std::optional<std::string> CapitalisedKana(const std::vector<std::string>& parts) {
    std::string romaji;
    for (const std::string& part : parts) {
        const auto points = CodePointsFromUtf8(part);
        auto word = points ? RomaniseKana(KatakanaFromKana(*points)) : std::nullopt;
        if (!word || word->empty()) {
            return std::nullopt;
        }
        (*word)[0] = static_cast<char>(std::toupper(static_cast<unsigned char>((*word)[0])));
        romaji += romaji.empty() ? "" : " ";
        // Long vowels short, as persons' names are written (たつろう Tatsuro, おおもり Omori).
        romaji += NameRomaji(*word);
    }
    // An empty parts vector gives an empty string, not nothing.
    return romaji;
}

}  // namespace musictidy
