// The suggestions the reading tags of a file give: EnglishNameSuggester's
// SuggestWithReading and what it reads with.
#include <string>
#include <vector>

#include "suggest/english_name_suggester.h"
#include "suggest/kana_text.h"
#include "suggest/reading_tag_kana.h"
#include "text/ascii_text.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// How many of MeCab's ways of reading a name to look through for the one a reading
// tag gives.
constexpr std::size_t kReadingsToMatch = 10;

}  // namespace

// SuggestWithReading tries these in order and keeps the first that gives a result: for an artist
// whose tag has several parts, those parts capitalised; for an artist with an index, the ENAMDICT
// name read as the joined kana; the first of MeCab's readings of the text that gives the same
// kana; for an artist, the capitalised parts anyway; and last, MeCab's own division of the kana.
std::optional<Suggestion> EnglishNameSuggester::SuggestWithReading(std::string_view text,
                                                                   std::string_view reading,
                                                                   NameKind kind) {
    const auto parts = KanaParts(reading);
    const std::string_view name = TrimAsciiSpaces(text);
    // A tag with no kana parts has nothing to match, and an ASCII name needs no reading.
    if (parts.empty() || name.empty() || IsAscii(name)) {
        return std::nullopt;
    }
    std::string kana;
    for (const std::string& part : parts) {
        kana += part;
    }
    std::optional<std::string> romaji;
    bool person = false;
    if (kind == NameKind::kArtist && parts.size() > 1) {
        romaji = CapitalisedKana(parts);  // the tag parts the name: "やました たつろう"
    }
    const auto points = CodePointsFromUtf8(name);
    if (!romaji && kind == NameKind::kArtist && index_ && points) {
        std::u32string joined;
        for (const char32_t c : *points) {
            if (c != U' ' && c != U'\u3000') {
                joined.push_back(c);
            }
        }
        romaji = Persons().WithReading(joined, kana);
        // Only this path marks the suggestion as a person's name.
        person = romaji.has_value();
    }
    if (!romaji) {
        romaji = ReadAs(name, kana, kind);
    }
    if (!romaji && kind == NameKind::kArtist) {
        romaji = CapitalisedKana(parts);
    }
    if (!romaji) {
        // The reading's own words: MeCab's division of the kana.
        SuggestionMark ignored;
        const auto analyses = analyser_.AnalyseCosted(kana, 1);
        if (!analyses.empty()) {
            romaji = Written(analyses.front().morphemes, kind, true, index_.has_value(), ignored);
        }
    }
    // An empty romanisation counts as none, so the caller never gets a blank suggestion.
    if (!romaji || romaji->empty()) {
        return std::nullopt;
    }
    Suggestion suggestion{std::move(*romaji), {SuggestionSource::kReadingTag, {}}};
    suggestion.mark.person = person;
    return suggestion;
}

std::optional<std::string> EnglishNameSuggester::ReadAs(std::string_view text,
                                                        const std::string& kana, NameKind kind) {
    // Each analysis is turned into hiragana one morpheme at a time. A morpheme with no reading
    // throws out that whole analysis, because its kana is unknown.
    for (const auto& reading : analyser_.AnalyseCosted(text, kReadingsToMatch)) {
        std::string read;
        for (const Morpheme& morpheme : reading.morphemes) {
            if (morpheme.reading.empty()) {
                read.clear();
                break;
            }
            read += HiraganaOf(morpheme.reading);
        }
        if (!read.empty() && read == kana) {
            SuggestionMark ignored;
            return Written(reading.morphemes, kind, true, index_.has_value(), ignored);
        }
    }
    return std::nullopt;
}

}  // namespace musictidy
