// Numbers with their counters, read as Japanese reads them: special readings of days
// and months, sound changes before k, s and p, kanji numerals as well as digits, and
// digits with kanji units.
#include "suggest/number_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/utf8.h"

namespace musictidy {
namespace {

std::optional<std::string> Read(std::string_view text) {
    const auto points = CodePointsFromUtf8(text);
    const auto counted = points ? NumberWithCounterAt(*points, 0) : std::nullopt;
    if (!counted || counted->end != points->size()) {
        return std::nullopt;
    }
    return counted->romaji;
}

TEST(NumberReading, ReadsCountersWithTheirSpecialReadingsAndSoundChanges) {
    const struct {
        const char* text;
        std::optional<std::string> romaji;
    } kCases[] = {
        {"3月", "Sangatsu"},
        {"4月", "Shigatsu"},
        {"9月", "Kugatsu"},
        {"1日", "Tsuitachi"},
        {"9日", "Kokonoka"},
        {"20日", "Hatsuka"},
        {"31日", "Sanjuichinichi"},
        {"1000年", "Sennen"},
        {"2024年", "Nisennijuyonen"},
        {"二十歳", "Hatachi"},
        {"十七歳", "Junanasai"},
        {"1歳", "Issai"},
        {"8才", "Hassai"},
        {"10歳", "Jussai"},
        {"一人", "Hitori"},
        {"3人", "Sannin"},
        {"6回", "Rokkai"},
        {"10分", "Juppun"},
        {"2分", "Nifun"},
        {"3分", "Sanpun"},
        {"300番", "Sanbyakuban"},
        {"一万年", "Ichimannen"},
        {"二〇二〇年", "Nisennijunen"},
        {"14時", "Juyoji"},
        {"19時", "Jukuji"},
        {"7日間", "Nanokakan"},
        {"1日間", "Ichinichikan"},
        {"3年間", "Sannenkan"},
        {"24時間", "Nijuyojikan"},
        {"5分間", "Gofunkan"},
        {"1週間", "Isshukan"},
        {"3ヶ月", "Sankagetsu"},
        {"6か月", "Rokkagetsu"},
        {"10ヵ月", "Jukkagetsu"},
        {"1曲", "Ikkyoku"},
        {"8章", "Hassho"},
        {"第4楽章", std::nullopt},
        {"4楽章", "Yongakusho"},
        // Digits with kanji units are one number, counted or not.
        {"100万回", "Hyakumankai"},
        {"2億4千万", "Niokuyonsenman"},
        // Trillions: ichi, hachi and ju run into cho.
        {"六兆年", "Rokuchonen"},
        {"1兆年", "Itchonen"},
        {"8兆3億", "Hatchosanoku"},
        {"十兆年", "Jutchonen"},
        {"万", std::nullopt},
        // The ordinal, after and before.
        {"3年目", "Sannenme"},
        {"1日目", "Ichinichime"},
        {"100年後", "Hyakunengo"},
        {"十年前", "Junenmae"},
        // Counters of things: h, b after n, p after a doubled sound; none where a
        // kanji follows, which begins a place's name.
        {"百万本", "Hyakumanbon"},
        {"三本", "Sanbon"},
        {"4本", "Yonhon"},
        {"百本", "Hyappon"},
        {"6本目", "Ropponme"},
        {"三匹", "Sanbiki"},
        {"10杯", "Juppai"},
        {"六本木", std::nullopt},
        {"夜", std::nullopt},
        {"3つ", std::nullopt},
        {"十六夜", std::nullopt},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Read(c.text), c.romaji) << c.text;
    }
}

}  // namespace
}  // namespace musictidy
