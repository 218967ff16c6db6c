#pragma once

// A small library whose files carry the readings of their names in the tags' sort
// fields, as Japanese taggers, Windows Media Player and iTunes write them: ID3v2.4
// TSOP/TSOT, the XSOP/XSOT of iTunes in ID3v2.3 (after a cover picture), MP4
// soar/sonm, and in the half-width katakana of older taggers. Each name reads otherwise
// than the dictionaries would guess.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"

namespace musictidy::testing {

struct ReadingTagSong {
    const char* file;  // its name in the folder
    const char* english_file_name;
    const char* english_artist;
};

inline const std::vector<ReadingTagSong>& ReadingTagSongs() {
    static const std::vector<ReadingTagSong> songs = {
        {"01 明日.mp3", "01 Asu", "Hayate"},
        {"十六夜.mp3", "Izayoi", "Yamashita Tatsuro"},
        {"二十歳の恋.m4a", "Hatachi no Koi", "Suzuki Taro"},
        {"粉雪 (Live).mp3", "Konayuki (Live)", "Remioromen"},
        {"明後日.mp3", "Asatte", "Omori Seiko"},
    };
    return songs;
}

// Writes the songs of ReadingTagSongs() into `folder`.
inline void WriteReadingTagLibrary(const std::filesystem::path& folder) {
    WriteBytes(folder / PathFromUtf8("01 明日.mp3"),
               Mp3WithReadings("颯", "はやて", "明日", "あす", 4));
    WriteBytes(
        folder / PathFromUtf8("十六夜.mp3"),
        Mp3WithReadings("山下達郎", "ヤマシタタツロウ", "十六夜", "イザヨイ", 3, true, 200 * 1024));
    M4aLayout m4a;
    m4a.artists = {"鈴木太郎"};
    m4a.artist_sort = "すずき たろう";  // parted by a space, as taggers often write it
    m4a.title = "二十歳の恋";
    m4a.title_sort = "はたちのこい";
    WriteBytes(folder / PathFromUtf8("二十歳の恋.m4a"), M4aFile(m4a));
    WriteBytes(folder / PathFromUtf8("粉雪 (Live).mp3"),
               Mp3WithReadings("レミオロメン", "れみおろめん", "粉雪", "こなゆき", 4));
    // In half-width katakana, as older Japanese taggers wrote readings.
    WriteBytes(folder / PathFromUtf8("明後日.mp3"),
               Mp3WithReadings("大森靖子", "ｵｵﾓﾘ ｾｲｺ", "明後日", "ｱｻｯﾃ", 3));
}

}  // namespace musictidy::testing
