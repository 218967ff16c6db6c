#include "suggest/number_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

#include "suggest/kana_text.h"

namespace musictidy {

namespace {

// Numbers below ten thousand trillion (1京) are read.
constexpr unsigned long long kLargestNumber = 9999999999999999ULL;
constexpr unsigned long long kOku = 100000000ULL;
constexpr unsigned long long kCho = 1000000000000ULL;

constexpr std::array<std::string_view, 10> kDigits = {"zero", "ichi", "ni",   "san",   "yon",
                                                      "go",   "roku", "nana", "hachi", "kyu"};

// Below 10,000.
std::string SmallNumber(unsigned long long number) {
    std::string romaji;
    const unsigned long long thousands = number / 1000;
    const unsigned long long hundreds = number / 100 % 10;
    const unsigned long long tens = number / 10 % 10;
    const unsigned long long ones = number % 10;
    if (thousands > 0) {
        romaji += thousands == 1   ? "sen"
                  : thousands == 3 ? "sanzen"
                  : thousands == 8 ? "hassen"
                                   : std::string(kDigits[thousands]) + "sen";
    }
    if (hundreds > 0) {
        romaji += hundreds == 1   ? "hyaku"
                  : hundreds == 3 ? "sanbyaku"
                  : hundreds == 6 ? "roppyaku"
                  : hundreds == 8 ? "happyaku"
                                  : std::string(kDigits[hundreds]) + "hyaku";
    }
    if (tens > 0) {
        romaji += tens == 1 ? "ju" : std::string(kDigits[tens]) + "ju";
    }
    if (ones > 0) {
        romaji += kDigits[ones];
    }
    return romaji;
}

std::optional<int> KanjiDigit(char32_t c) {
    constexpr std::u32string_view kKanji = U"〇一二三四五六七八九";
    const auto at = kKanji.find(c);
    if (at != std::u32string_view::npos) {
        return static_cast<int>(at);
    }
    return c == U'零' ? std::optional<int>(0) : std::nullopt;
}

std::optional<unsigned long long> KanjiUnit(char32_t c) {
    switch (c) {
        case U'十':
            return 10;
        case U'百':
            return 100;
        case U'千':
            return 1000;
        case U'万':
            return 10000;
        case U'億':
            return kOku;
        case U'兆':
            return kCho;
        default:
            return std::nullopt;
    }
}

std::optional<int> AnyDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    return KanjiDigit(c);
}

// Kanji numerals from `at`: 十七 17, 二十 20, 千 1000, 二〇二〇 2020, and digits with
// kanji units (100万 1,000,000, 2億4千万 240,000,000). Sets `end`.
std::optional<unsigned long long> KanjiNumber(std::u32string_view text, std::size_t at,
                                              std::size_t& end) {
    unsigned long long large = 0;    // the trillions and hundreds of millions
    unsigned long long oku = 0;      // the hundreds of millions below a trillion
    unsigned long long total = 0;    // below 100,000,000
    unsigned long long section = 0;  // below 10,000
    unsigned long long digit = 0;
    bool digit_seen = false;
    bool any = false;
    std::size_t i = at;
    for (; i < text.size() && i - at < 16; ++i) {
        if (const auto d = AnyDigit(text[i])) {
            // Digits one after another (二〇二〇, 100) are written positionally.
            digit = digit_seen ? digit * 10 + static_cast<unsigned long long>(*d)
                               : static_cast<unsigned long long>(*d);
            digit_seen = true;
        } else if (const auto unit = KanjiUnit(text[i])) {
            // 万, 億 and 兆 multiply what is before them; alone, they are one of each.
            const unsigned long long before = section + (digit_seen ? digit : 0);
            if (*unit == kCho) {
                const unsigned long long times = oku + total + before;
                large += (times == 0 ? 1 : times) * *unit;
                oku = 0;
                total = 0;
                section = 0;
            } else if (*unit == kOku) {
                oku += (total + before == 0 ? 1 : total + before) * *unit;
                total = 0;
                section = 0;
            } else if (*unit == 10000) {
                total += (before == 0 ? 1 : before) * *unit;
                section = 0;
            } else {
                section += (digit_seen ? digit : 1) * *unit;
            }
            digit = 0;
            digit_seen = false;
        } else {
            break;
        }
        any = true;
    }
    if (!any) {
        return std::nullopt;
    }
    end = i;
    return large + oku + total + section + (digit_seen ? digit : 0);
}

std::optional<unsigned long long> DigitNumber(std::u32string_view text, std::size_t at,
                                              std::size_t& end) {
    unsigned long long number = 0;
    std::size_t i = at;
    for (; i < text.size() && i - at < 9 && text[i] >= U'0' && text[i] <= U'9'; ++i) {
        number = number * 10 + static_cast<unsigned long long>(text[i] - U'0');
    }
    if (i == at || (i < text.size() && text[i] >= U'0' && text[i] <= U'9')) {
        return std::nullopt;
    }
    end = i;
    return number;
}

// The number's romaji with its last sound doubled before a counter that starts with
// k, s or p (ichi "ik", hachi "has", roku "rop", ju "jus"); nothing where the number
// does not end so (roku only before k and p).
std::optional<std::string> Geminated(const std::string& number, char consonant) {
    if (number.ends_with("ichi") || number.ends_with("hachi")) {
        return number.substr(0, number.size() - 3) + consonant;
    }
    if (number.ends_with("roku") && consonant != 's') {
        return number.substr(0, number.size() - 2) + consonant;
    }
    if (number.ends_with("ju")) {
        return number + consonant;
    }
    return std::nullopt;
}

// The number with its last digit's 4, 7 and 9 read as `four_seven_nine` says (yo,
// shichi, ku before 時: 14時 juyoji, 19時 jukuji).
std::string LastDigitAs(unsigned long long n, const std::string& number,
                        const std::array<std::string_view, 3>& four_seven_nine) {
    static constexpr std::array<std::string_view, 3> kUsual = {"yon", "nana", "kyu"};
    for (std::size_t i = 0; i < kUsual.size(); ++i) {
        if (n % 10 == (i == 0 ? 4 : i == 1 ? 7 : 9) && number.ends_with(kUsual[i])) {
            return number.substr(0, number.size() - kUsual[i].size()) +
                   std::string(four_seven_nine[i]);
        }
    }
    return number;
}

// Months counted (3ヶ月 sankagetsu, 6ヶ月 rokkagetsu).
std::string Months(const std::string& number) {
    return Geminated(number, 'k').value_or(number) + "kagetsu";
}

// Counters read as the number and the counter, the number's last sound doubled before
// those that begin with k or s (一回 ikkai, 八章 hassho).
struct PlainCounter {
    char32_t counter;
    std::string_view romaji;
    char doubled_before;  // the consonant that doubles the number's last sound, or none
};
constexpr PlainCounter kPlainCounters[] = {
    {U'回', "kai", 'k'},   {U'度', "do", '\0'},   {U'番', "ban", '\0'},
    {U'曲', "kyoku", 'k'}, {U'章', "sho", 's'},   {U'話', "wa", '\0'},
    {U'枚', "mai", '\0'},  {U'幕', "maku", '\0'}, {U'週', "shu", 's'},
};

// Counters of things whose h turns b after a number ending in n (三本 sanbon, 千匹
// senbiki) and p after one whose last sound doubles (一本 ippon, 百杯 hyappai).
struct ThingCounter {
    char32_t counter;
    std::string_view plain;
    std::string_view voiced;
    std::string_view popped;
};
constexpr ThingCounter kThingCounters[] = {
    {U'本', "hon", "bon", "pon"},
    {U'匹', "hiki", "biki", "piki"},
    {U'杯', "hai", "bai", "pai"},
};

std::optional<std::string> ThingsCounted(unsigned long long n, char32_t counter) {
    const auto* const thing =
        std::find_if(std::begin(kThingCounters), std::end(kThingCounters),
                     [counter](const ThingCounter& c) { return c.counter == counter; });
    if (thing == std::end(kThingCounters)) {
        return std::nullopt;
    }
    const std::string number = NumberRomaji(n);
    if (number.ends_with("hyaku")) {
        return number.substr(0, number.size() - 2) + "p" + std::string(thing->popped);
    }
    if (const auto doubled = Geminated(number, 'p')) {
        return *doubled + std::string(thing->popped);
    }
    const bool voiced = number.ends_with('n') && !number.ends_with("yon");
    return number + std::string(voiced ? thing->voiced : thing->plain);
}

std::optional<std::string> Counted(unsigned long long n, char32_t counter) {
    const std::string number = NumberRomaji(n);
    for (const PlainCounter& plain : kPlainCounters) {
        if (plain.counter == counter) {
            const std::string before =
                plain.doubled_before == '\0'
                    ? number
                    : Geminated(number, plain.doubled_before).value_or(number);
            return before + std::string(plain.romaji);
        }
    }
    switch (counter) {
        case U'月':
            return n == 4   ? "shigatsu"
                   : n == 7 ? "shichigatsu"
                   : n == 9 ? "kugatsu"
                            : number + "gatsu";
        case U'日': {
            static constexpr std::array<std::string_view, 11> kDays = {
                "",      "tsuitachi", "futsuka", "mikka",    "yokka", "itsuka",
                "muika", "nanoka",    "yoka",    "kokonoka", "toka"};
            if (n >= 1 && n <= 10) {
                return std::string(kDays[n]);
            }
            return n == 14   ? "juyokka"
                   : n == 20 ? "hatsuka"
                   : n == 24 ? "nijuyokka"
                             : number + "nichi";
        }
        case U'年':
            return n % 10 == 4 ? number.substr(0, number.size() - 3) + "yonen" : number + "nen";
        case U'歳':
        case U'才':
            return n == 20 ? "hatachi" : Geminated(number, 's').value_or(number) + "sai";
        case U'人':
            return n == 1 ? "hitori" : n == 2 ? "futari" : n == 4 ? "yonin" : number + "nin";
        case U'時':
            return LastDigitAs(n, number, {"yo", "shichi", "ku"}) + "ji";
        case U'分':
            if (const auto doubled = Geminated(number, 'p')) {
                return *doubled + "pun";
            }
            return number + (n % 10 == 3 || n % 10 == 4 ? "pun" : "fun");
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string NumberRomaji(unsigned long long number) {
    if (number == 0) {
        return "zero";
    }
    std::string romaji;
    if (number >= kCho) {
        // Ichi, hachi and ju run into cho: itcho, hatcho, jutcho.
        const std::string trillions = SmallNumber(number / kCho % 10000);
        const bool runs_in = trillions.ends_with("ichi") || trillions.ends_with("hachi") ||
                             trillions.ends_with("ju");
        romaji = (runs_in ? *Geminated(trillions, 't') : trillions) + "cho";
        number %= kCho;
    }
    if (number >= kOku) {
        romaji += SmallNumber(number / kOku % 10000) + "oku";
        number %= kOku;
    }
    if (number >= 10000) {
        romaji += SmallNumber(number / 10000 % 10000) + "man";
        number %= 10000;
    }
    return romaji + SmallNumber(number);
}

std::optional<NumberWithCounter> NumberWithCounterAt(std::u32string_view text, std::size_t at) {
    std::size_t end = at;
    bool kanji = false;
    std::optional<unsigned long long> number = DigitNumber(text, at, end);
    // Digits with kanji units (100万, 2億4千万) are one number.
    const bool with_units = number && end < text.size() && KanjiUnit(text[end]).has_value();
    if (!number || with_units) {
        number = KanjiNumber(text, at, end);
        kanji = !with_units;
    }
    if (!number || *number > kLargestNumber || (end >= text.size() && !with_units)) {
        return std::nullopt;
    }
    // Months counted with a small ke or ka before 月 (3ヶ月, 3か月).
    const std::u32string_view rest = text.substr(end);
    std::optional<std::string> romaji;
    std::size_t counter_end = end + 1;
    for (const std::u32string_view months :
         {U"ヶ月", U"ケ月", U"ヵ月", U"カ月", U"か月", U"箇月"}) {
        if (rest.starts_with(months)) {
            romaji = Months(NumberRomaji(*number));
            counter_end = end + months.size();
        }
    }
    if (!romaji && rest.starts_with(U"楽章")) {
        romaji = NumberRomaji(*number) + "gakusho";  // a symphony's movement
        counter_end = end + 2;
    }
    if (!romaji && end < text.size()) {
        romaji = Counted(*number, text[end]);
    }
    // Not where a kanji other than the ordinal's 目 follows: the number and counter
    // begin a place's name there (六本木 Roppongi, 二本松 Nihonmatsu).
    if (!romaji && end < text.size() &&
        (end + 1 >= text.size() || !IsKanji(text[end + 1]) || text[end + 1] == U'目')) {
        romaji = ThingsCounted(*number, text[end]);
    }
    if (!romaji && with_units) {
        // Such a number is read whole, counter or not: 2億4千万の瞳 Nioku Yonsenman.
        romaji = NumberRomaji(*number);
        counter_end = end;
    }
    if (!romaji) {
        return std::nullopt;
    }
    // A length of time: 7日間 nanokakan, 3年間 sannenkan, 24時間 nijuyojikan; one day
    // is ichinichi there, not the first of a month.
    if (counter_end < text.size() && text[counter_end] == U'間' &&
        std::u32string_view(U"日年時分週月").find(text[counter_end - 1]) !=
            std::u32string_view::npos) {
        if (text[end] == U'日' && *number == 1) {
            romaji = "ichinichi";
        }
        romaji->append("kan");
        ++counter_end;
    }
    // The ordinal, after and before: 3年目 sannenme, 100年後 hyakunengo, 10年前 junenmae.
    if (counter_end > end && counter_end < text.size()) {
        static constexpr std::pair<char32_t, std::string_view> kAfterCounters[] = {
            {U'目', "me"}, {U'後', "go"}, {U'前', "mae"}};
        for (const auto& [written, read] : kAfterCounters) {
            if (text[counter_end] == written) {
                if (text[end] == U'日' && *number == 1) {
                    romaji = "ichinichi";  // one day, not the first of a month
                }
                romaji->append(read);
                ++counter_end;
                break;
            }
        }
    }
    (*romaji)[0] = static_cast<char>(std::toupper(static_cast<unsigned char>((*romaji)[0])));
    return NumberWithCounter{counter_end, std::move(*romaji), kanji};
}

}  // namespace musictidy
