#include "suggest/loanwords.h"

#include <array>
#include <cctype>
#include <vector>

#include "suggest/dictionary_words.h"
#include "suggest/kana_romaniser.h"
#include "suggest/kana_text.h"
#include "suggest/loanword_sound.h"
#include "suggest/person_names.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

// Below this, an English word does not sound like the katakana.
constexpr double kLeastMatch = 0.7;
// ENAMDICT's first spelling of a foreign name may sound further off (マイケル Michael).
constexpr double kLeastFirstNameMatch = 0.6;
// An English word of a katakana word EDICT does not mark as common must sound closer:
// a rare gloss for what is a proper name (ハルジオン "fleabane") is no source word,
// and the romaji is what listeners know.
constexpr double kLeastUncommonMatch = 0.8;
// How many persons' full names must spell a name so for it to be the name before a
// word: one person's spelling may be that person's own.
constexpr std::uint32_t kPersonsSpellingAName = 2;
// Shorter katakana words are too often something else (ア, ド); in a compound,
// a word of two letters only when it is a common one (ラブ, not ティ "tea").
constexpr std::size_t kShortestWord = 2;
constexpr std::size_t kShortestUncommonPart = 3;
// An uncommon loanword this long is English beside a Japanese word too (タマシイ
// レボリューション "Tamashii Revolution").
constexpr std::size_t kLongUncommonPart = 5;

// English words that link a compound's others, too short or too rare in EDICT to be
// parts of their own: between two words, ストーリーオブマイライフ "Story of My Life",
// ワールドイズマイン "World Is Mine".
std::optional<std::string_view> LinkWord(std::u32string_view katakana) {
    static constexpr std::pair<std::u32string_view, std::string_view> kLinkWords[] = {
        {U"オブ", "of"},     {U"イズ", "is"},    {U"アンド", "and"}, {U"イン", "in"},
        {U"オン", "on"},     {U"フォー", "for"}, {U"トゥ", "to"},    {U"ウィズ", "with"},
        {U"マイ", "my"},     {U"ユア", "your"},  {U"アット", "at"},  {U"フロム", "from"},
        {U"オア", "or"},     {U"ザ", "the"},     {U"ユー", "you"},   {U"ミー", "me"},
        {U"アイ", "I"},      {U"ウィー", "we"},  {U"イット", "it"},  {U"ノット", "not"},
        {U"ウィ", "we"},     {U"アー", "are"},   {U"ア", "a"},       {U"ザット", "that"},
        {U"ディス", "this"},
    };
    for (const auto& [written, english] : kLinkWords) {
        if (written == katakana) {
            return english;
        }
    }
    return std::nullopt;
}

// The forms of one of EDICT's English words that may be the source word: itself,
// without a plural's s ("clubs"), its last word ("golf club").
std::vector<std::pair<std::string, double>> Forms(std::string_view english) {
    std::vector<std::pair<std::string, double>> forms = {{std::string(english), 0.0}};
    if (english.size() > 3 && english.ends_with('s') && !english.ends_with("ss")) {
        forms.emplace_back(english.substr(0, english.size() - 1), 0.02);
    }
    const auto space = english.rfind(' ');
    if (space != std::string_view::npos) {
        forms.emplace_back(english.substr(space + 1), 0.03);
    }
    // The word in -er of a gloss in -ing, which the katakana may be (リマスター,
    // "remastering").
    if (space == std::string_view::npos && english.size() > 6 && english.ends_with("ering")) {
        forms.emplace_back(english.substr(0, english.size() - 3), 0.03);
    }
    return forms;
}

// Words of recordings, the likelier sense in a song's title where a katakana word has
// others that sound the same (トラック track, not truck).
bool IsRecordingWord(std::string_view english) {
    static constexpr std::string_view kWords[] = {"track",  "chorus", "version", "cover",
                                                  "remix",  "medley", "vocal",   "album",
                                                  "single", "session"};
    return std::find(std::begin(kWords), std::end(kWords), english) != std::end(kWords);
}

// The katakana with a long e written as ー: レイト is レート, ベイビー ベービー.
std::u32string LongEWithBar(std::u32string_view katakana) {
    static constexpr std::u32string_view kERow = U"エケセテネヘメレゲゼデベペェ";
    std::u32string usual(katakana);
    for (std::size_t i = 1; i < usual.size(); ++i) {
        if (usual[i] == U'イ' && kERow.find(usual[i - 1]) != std::u32string_view::npos) {
            usual[i] = U'ー';
        }
    }
    return usual;
}

// The katakana with ヴ and the small vowel after it written as the b row: ファイヴ is
// ファイブ, ヴァイオリン バイオリン.
std::u32string VWrittenB(std::u32string_view katakana) {
    static constexpr std::u32string_view kSmallVowels = U"ァィゥェォ";
    static constexpr std::u32string_view kBRow = U"バビブベボ";
    std::u32string usual;
    for (std::size_t i = 0; i < katakana.size(); ++i) {
        if (katakana[i] != U'ヴ') {
            usual.push_back(katakana[i]);
            continue;
        }
        const auto vowel = i + 1 < katakana.size() ? kSmallVowels.find(katakana[i + 1])
                                                   : std::u32string_view::npos;
        usual.push_back(vowel == std::u32string_view::npos ? U'ブ' : kBRow[vowel]);
        i += vowel == std::u32string_view::npos ? 0 : 1;
    }
    return usual;
}

// The same letters, whatever their case and spaces.
bool SameLetters(std::string_view romaji, std::string_view english) {
    std::string a;
    std::string b;
    for (const char c : romaji) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            a.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    for (const char c : english) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            b.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return a == b;
}

bool IsSmallWord(std::string_view word) {
    static constexpr std::array<std::string_view, 11> kSmall = {"a",  "an", "the", "of", "in", "on",
                                                                "at", "to", "and", "or", "for"};
    for (const std::string_view small : kSmall) {
        if (word == small) {
            return true;
        }
    }
    return false;
}

// Each word capitalised as a title's are, but small words after the first.
std::string TitleCase(const std::string& english, bool first) {
    std::string out(english);
    for (std::size_t start = 0; start < out.size();) {
        auto end = out.find(' ', start);
        end = end == std::string::npos ? out.size() : end;
        if (!(IsSmallWord(std::string_view(out).substr(start, end - start)) &&
              !(first && start == 0))) {
            out[start] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[start])));
        }
        start = end + 1;
    }
    return out;
}

// Words with spaces between them; a prefix ("poly-") joins the word after it
// (polyrhythm).
std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    bool joins = false;
    for (const std::string& word : words) {
        joined += joined.empty() || joins ? "" : " ";
        joins = word.size() > 1 && word.back() == '-';
        joined += joins ? word.substr(0, word.size() - 1) : word;
    }
    return joined;
}

// The plural of an English word: memory, memories.
std::string Plural(std::string_view english) {
    const auto ends = [&english](std::string_view end) { return english.ends_with(end); };
    if (english.size() > 1 && ends("y") &&
        std::string_view("aeiou").find(english[english.size() - 2]) == std::string_view::npos) {
        return std::string(english.substr(0, english.size() - 1)) + "ies";
    }
    if (ends("s") || ends("x") || ends("ch") || ends("sh")) {
        return std::string(english) + "es";
    }
    return std::string(english) + "s";
}

}  // namespace

std::optional<Loanwords::Match> Loanwords::Word(std::u32string_view katakana, bool part) const {
    if (katakana.size() < kShortestWord) {
        return std::nullopt;
    }
    if (auto word = SoundingWord(katakana, part)) {
        return word;
    }
    // The long e written as エイ, as artists like to (チョコレイト): EDICT writes ー.
    if (const std::u32string usual = LongEWithBar(katakana); usual != katakana) {
        if (auto word = SoundingWord(usual, part)) {
            return word;
        }
    }
    // A v written ヴ, as some like to (ファイヴ, ラヴ): EDICT mostly writes ブ.
    if (const std::u32string usual = VWrittenB(katakana); usual != katakana) {
        if (auto word = SoundingWord(usual, part)) {
            return word;
        }
    }
    // The long vowel at the end left out, as is often done (ラプソディ, コンピュータ):
    // EDICT writes it.
    if (!part && katakana.size() > kShortestWord && katakana.back() != U'ー' &&
        IsKatakana(katakana.back())) {
        if (auto word = SoundingWord(std::u32string(katakana) + U'ー', part)) {
            return word;
        }
    }
    // A plural EDICT has only in the singular: メモリーズ, memories; ハーツ (ハート), hearts.
    if (katakana.size() > kShortestWord) {
        std::u32string singular(katakana.substr(0, katakana.size() - 1));
        if (katakana.back() == U'ツ') {
            singular.push_back(U'ト');
        }
        if (katakana.back() == U'ズ' || katakana.back() == U'ス' || katakana.back() == U'ツ') {
            if (auto word = SoundingWord(singular, part)) {
                return Match{Plural(word->english), word->score - 0.02, word->common};
            }
        }
    }
    return std::nullopt;
}

std::optional<Loanwords::Match> Loanwords::SoundingWord(std::u32string_view katakana,
                                                        bool part) const {
    const auto romaji = RomaniseKana(katakana);
    if (!romaji) {
        return std::nullopt;
    }
    std::optional<Match> best;
    for (const LoanwordEntry& entry : index_.Loanwords(Utf8FromCodePoints(katakana))) {
        if (part && !entry.common && katakana.size() < kShortestUncommonPart) {
            continue;
        }
        for (std::size_t i = 0; i < entry.english.size(); ++i) {
            for (const auto& [form, penalty] : Forms(entry.english[i])) {
                const double match = LoanwordSoundMatch(*romaji, form);
                if (match < (entry.common ? kLeastMatch : kLeastUncommonMatch)) {
                    continue;
                }
                // Common words and the dictionary's first sense are the likelier; a
                // Japanese word whose English is its romaji (ラーメン "ramen") is
                // that word, whatever else sounds like it (German "Rahmen").
                const double score =
                    match - penalty + (entry.common ? 0.05 : 0.0) - 0.001 * static_cast<double>(i) +
                    (SameLetters(*romaji, form) ? 0.2 : 0.0) + (IsRecordingWord(form) ? 0.01 : 0.0);
                if (!best || score > best->score) {
                    best = Match{form, score, entry.common};
                }
            }
        }
    }
    return best;
}

std::optional<std::string> Loanwords::ForeignName(std::u32string_view katakana,
                                                  bool given_names_only) const {
    const auto romaji = RomaniseKana(katakana);
    if (!romaji) {
        return std::nullopt;
    }
    const ForeignNameEntry entry = index_.ForeignName(Utf8FromCodePoints(katakana));
    if (given_names_only && !entry.IsGivenName()) {
        return std::nullopt;
    }
    const auto& names = entry.names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        // ENAMDICT's first spelling is the usual one, though English may spell the
        // sound otherwise (マイケル Michael); the others must sound like it.
        if (LoanwordSoundMatch(*romaji, name) < (i == 0 ? kLeastFirstNameMatch : kLeastMatch)) {
            continue;
        }
        // A name that is its own romaji (ミク "Miku", ジョン "Jon") in ours: long
        // vowels short ("Yuuki" is Yuki).
        return SameLetters(NameRomaji(*romaji), NameRomaji(name)) ? NameRomaji(name)
                                                                  : std::string(name);
    }
    return std::nullopt;
}

Loanwords::JapaneseWord Loanwords::JapaneseWordOf(std::u32string_view katakana,
                                                  NameKind kind) const {
    const std::string text = Utf8FromCodePoints(katakana);
    if (katakana.size() >= kShortestUncommonPart && !index_.Loanwords(text).empty()) {
        return JapaneseWord::kWritten;
    }
    const std::size_t shortest = kind == NameKind::kTitle ? kShortestWord : kShortestUncommonPart;
    return katakana.size() >= shortest && index_.LookUpKanaWord(HiraganaOf(text)).common
               ? JapaneseWord::kRead
               : JapaneseWord::kNone;
}

std::optional<std::string> Loanwords::SmallWord(std::u32string_view katakana, bool first) {
    const auto link = LinkWord(katakana);
    return link ? std::optional(TitleCase(std::string(*link), first)) : std::nullopt;
}

std::optional<std::string> Loanwords::English(std::u32string_view katakana, NameKind kind) const {
    // A common word as EDICT has it, and in a title any word EDICT has. An artist's
    // name is often a foreign person's: the name as ENAMDICT writes it rather than a
    // compound (ヒューストン Houston, not Hugh Stone), and rather than a rare word of
    // EDICT's where ENAMDICT has a given name (ジョン John, not the Korean dish jeon)
    // or EDICT a name (ディオン Dion, not DION); a rare word that is none stays
    // (クローバー clover, not the surname Kroeber). First of all, a name several
    // persons' full names spell so (ポール・サイモン Paul, not the pole).
    if (kind == NameKind::kArtist &&
        index_.ForeignName(Utf8FromCodePoints(katakana)).persons >= kPersonsSpellingAName) {
        if (auto name = ForeignName(katakana, false)) {
            return name;
        }
    }
    const auto whole = Word(katakana, false);
    if (whole && (whole->common || kind == NameKind::kTitle)) {
        return TitleCase(Joined({whole->english}), true);
    }
    if (kind == NameKind::kArtist) {
        const bool edict_name = whole && !whole->english.empty() &&
                                std::isupper(static_cast<unsigned char>(whole->english.front()));
        auto name = ForeignName(katakana, whole && !edict_name);
        // A Japanese name ENAMDICT writes in katakana, its romaji (トータス "Totasu"), is
        // no foreign spelling: EDICT's word is the English (トータス松本 "Tortoise").
        const auto romaji = RomaniseKana(katakana);
        if (name && !(whole && !edict_name && romaji && SameLetters(NameRomaji(*romaji), *name))) {
            return name;
        }
    }
    if (whole) {
        return TitleCase(Joined({whole->english}), true);
    }
    if (auto compound = Compound(katakana, kind)) {
        return compound;
    }
    return kind == NameKind::kTitle ? ForeignName(katakana, false) : std::nullopt;
}

std::optional<std::string> Loanwords::CoinedWordAndLoanword(std::u32string_view katakana) const {
    // The longest common loanword that ends it, after a word of at least as many kana
    // that is no word at all (ジャパリパーク "Japari Park").
    for (std::size_t split = kShortestUncommonPart;
         split + kShortestUncommonPart <= katakana.size(); ++split) {
        const auto coined = katakana.substr(0, split);
        const auto loanword = Word(katakana.substr(split), true);
        if (!loanword || !loanword->common || Word(coined, true) ||
            JapaneseWordOf(coined, NameKind::kTitle) != JapaneseWord::kNone) {
            continue;
        }
        const auto romaji = RomaniseKana(SpokenKatakana(coined));
        if (romaji) {
            return TitleCase(Joined({*romaji, loanword->english}), true);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Loanwords::Compound(std::u32string_view katakana, NameKind kind) const {
    // Split into words EDICT has, at least one of them a loanword (ギザギザハート:
    // Gizagiza Heart). Fewest words, then the best sounding: parts[i] is the best
    // split of the first i letters.
    struct Split {
        std::size_t words = 0;
        std::size_t loanwords = 0;
        // Japanese words only the readings give (スキマ), and weak loanwords, of two
        // kana (オン "on") or short ones EDICT does not mark common (アイノ, an old
        // spelling of "Ainu"): one of each is no compound (アクエリオン is not アク,
        // エリ, "on").
        std::size_t read_words = 0;
        std::size_t weak_loanwords = 0;
        // Foreign given names, each of them only beside a loanword that is not weak.
        std::size_t names = 0;
        std::size_t strong_loanwords = 0;
        double score = 0;
        std::size_t from = 0;
        std::string english;
    };
    std::vector<std::optional<Split>> parts(katakana.size() + 1);
    parts[0] = Split{};
    const auto offer = [&parts](std::size_t end, Split candidate) {
        auto& current = parts[end];
        if (!current || candidate.words < current->words ||
            (candidate.words == current->words && candidate.score > current->score)) {
            current = std::move(candidate);
        }
    };
    for (std::size_t end = 1; end <= katakana.size(); ++end) {
        for (std::size_t start = 0; start < end; ++start) {
            if (!parts[start]) {
                continue;
            }
            const std::u32string_view piece = katakana.substr(start, end - start);
            const auto link = start > 0 && end < katakana.size() ? LinkWord(piece) : std::nullopt;
            if (link) {
                const Split& before = *parts[start];
                offer(end, {before.words + 1, before.loanwords, before.read_words,
                            before.weak_loanwords, before.names, before.strong_loanwords,
                            before.score, start, std::string(*link)});
                continue;
            }
            if (piece.size() < kShortestWord) {
                continue;
            }
            auto word = Word(piece, true);
            const bool loanword = word.has_value();
            const bool weak = loanword && (piece.size() < kShortestUncommonPart ||
                                           (!word->common && piece.size() < kLongUncommonPart));
            const JapaneseWord japanese = word ? JapaneseWord::kNone : JapaneseWordOf(piece, kind);
            const bool read = japanese == JapaneseWord::kRead;
            if (japanese != JapaneseWord::kNone) {
                // A Japanese word written in katakana: its romaji (スキマスイッチ
                // "Sukima Switch", タマシイレボリューション "Tamashii Revolution").
                // Its long vowels short, as the readings write them: カゲロウ "Kagero".
                if (auto romaji = RomaniseKana(SpokenKatakana(piece))) {
                    word = Match{std::move(*romaji), 0.0};
                }
            }
            // In a title, a foreign given name between words (スーパーマリオブラザーズ
            // "Super Mario Brothers"), as weak as a short loanword.
            bool name = false;
            if (!word && kind == NameKind::kTitle && piece.size() >= kShortestUncommonPart) {
                if (auto given = ForeignName(piece, true)) {
                    word = Match{std::move(*given), 0.0};
                    name = true;
                }
            }
            if (!word) {
                continue;
            }
            offer(end, {parts[start]->words + 1, parts[start]->loanwords + (loanword ? 1 : 0),
                        parts[start]->read_words + (read ? 1 : 0),
                        parts[start]->weak_loanwords + (weak || name ? 1 : 0),
                        parts[start]->names + (name ? 1 : 0),
                        parts[start]->strong_loanwords + (loanword && !weak ? 1 : 0),
                        parts[start]->score + word->score, start, word->english});
        }
    }
    if (!parts.back() || parts.back()->words < 2 || parts.back()->loanwords == 0 ||
        (parts.back()->read_words > 0 && parts.back()->weak_loanwords > 0) ||
        (parts.back()->names > 0 && parts.back()->strong_loanwords == 0)) {
        return std::nullopt;
    }
    std::vector<std::string> words;
    for (std::size_t at = katakana.size(); at > 0; at = parts[at]->from) {
        words.push_back(parts[at]->english);
    }
    return TitleCase(Joined({words.rbegin(), words.rend()}), true);
}

}  // namespace musictidy
