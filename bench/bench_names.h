#pragma once

#include <string>

#include "model/music_list.h"

namespace musictidy {

// A list of `rows` songs with Japanese titles and artists as a collection holds
// them: known and unknown singers, bands, loanwords, full-width letters, names
// that cannot be romanised; every title numbered.
inline void FillWithJapaneseNames(MusicList& list, int rows) {
    static const char* const kTitles[] = {
        "夜に駆ける",
        "世界に一つだけの花",
        "上を向いて歩こう",
        "川の流れのように",
        "残酷な天使のテーゼ",
        "千の風になって",
        "春よ、来い",
        "ありがとう",
        "ｻｸﾗ　ﾄﾞﾛｯﾌﾟｽ",
        "愛をこめて花束を",
        "Ｌｏｖｅ　ｓｏｎｇ",
        "東京砂漠",
        "髙橋の歌",
        "Let it be",
        "ラブ・ストーリーは突然に",
        "クリスマス・イブ",
        "ヘビーローテーション",
        "ギザギザハートの子守唄",
        "赤いスイートピー",
        "真夜中のドア",
        "津軽海峡・冬景色",
        "ワインレッドの心",
        "木綿のハンカチーフ",
        "さよならの向う側",
    };
    static const char* const kArtists[] = {
        "宇多田ヒカル",
        "坂本龍一",
        "いきものがかり",
        "ＳＭＡＰ",
        "中島みゆき; 椎名林檎",
        "YOASOBI",
        "サザンオールスターズ",
        "尾崎豊",
        "髙橋",
        "美空ひばり",
        "植村花菜",
        "七尾旅人",
        "三上寛",
        "向井秀徳",
        "斉藤和義",
        "竹原ピストル",
        "細野晴臣",
        "大貫妙子",
        "浜田省吾",
        "一青窈",
    };
    list.SetColumnCount(MusicList::kDefaultColumnCount);
    list.SetRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        const std::string number = std::to_string(row % 100);
        const std::string name = std::string(number.size() < 2 ? "0" : "") + number + " " +
                                 kTitles[row % std::size(kTitles)];
        list.SetCell(0, row, "/music/" + std::to_string(row % 300));
        list.SetCell(1, row, name + ".mp3");
        list.SetCell(2, row, name);
        list.SetCell(5, row, kArtists[row % std::size(kArtists)]);
    }
}

// Every title different, as in a collection where few songs share a name: made of
// two words, a particle between them and a subtitle ("夜の約束～メモリー～"), the track
// number in front as before. The artists stay as FillWithJapaneseNames gives them.
inline void MakeTitlesDistinct(MusicList& list) {
    static const char* const kFirst[] = {"夜", "花", "恋", "風", "空", "海", "雪",
                                         "春", "夏", "秋", "冬", "星", "月", "虹",
                                         "涙", "夢", "光", "影", "君", "僕"};
    static const char* const kLinks[] = {"の", "と", "に", "を"};
    static const char* const kSecond[] = {"歌",   "記憶", "約束", "物語", "季節", "手紙", "旅",
                                          "街",   "場所", "未来", "翼",   "扉",   "景色", "鼓動",
                                          "奇跡", "祈り", "足跡", "坂道", "欠片", "囁き"};
    static const char* const kSubtitles[] = {"",           "～メモリー～",   "～ラブソング～",
                                             "(ダンス)",   "～ストーリー～", "(ライブ)",
                                             "～ワルツ～", "～ララバイ～"};
    for (int row = 1; row < list.RowCount(); ++row) {
        const auto i = static_cast<std::size_t>(row);
        const std::string number = std::to_string(row % 100);
        const std::string name = std::string(number.size() < 2 ? "0" : "") + number + " " +
                                 kFirst[i % 20] + kLinks[i / 400 % 4] + kSecond[i / 20 % 20] +
                                 kSubtitles[i / 1600 % 8];
        list.SetCell(1, row, name + ".mp3");
        list.SetCell(2, row, name);
    }
}

}  // namespace musictidy
