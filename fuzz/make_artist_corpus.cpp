// Writes the artist reader's seed files (small MP3 and M4A files with every kind
// of artist tag) into the folder named by the first argument, and the M4A files
// alone into the second, when one is named (the MP4 box walk's seeds).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "scan/tag_layouts.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"

namespace fixture = musictidy::testing;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_artist_corpus FOLDER [M4A_FOLDER]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const int one_frame = 1;
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"no_tags.mp3", fixture::MpegFrames(one_frame)},
        {"v1.mp3", fixture::MpegFrames(one_frame) + fixture::Id3v1Tag("Queen")},
        {"v22_latin1.mp3",
         fixture::Id3v2Tag(
             2, fixture::Id3v2TextFrame("TP1", {"Bj\xC3\xB6rk"}, 2, fixture::Id3Text::kLatin1))},
        {"v23_utf16.mp3",
         fixture::Id3v2Tag(
             3, fixture::Id3v2TextFrame("TPE1", {"宇多田ヒカル", "B"}, 3, fixture::Id3Text::kUtf16),
             8)},
        {"v24_utf8.mp3",
         fixture::Id3v2Tag(
             4, fixture::Id3v2TextFrame("TIT2", {"Title"}, 4, fixture::Id3Text::kUtf8) +
                    fixture::Id3v2TextFrame("TPE1", {"A", "", "C"}, 4, fixture::Id3Text::kUtf8))},
        {"v24_utf16be.mp3",
         fixture::Id3v2Tag(4, fixture::Id3v2TextFrame("TPE1", {"\xF0\x9F\x8E\xB5"}, 4,
                                                      fixture::Id3Text::kUtf16Be))},
        {"v23_empty_then_v1.mp3",
         fixture::Id3v2Tag(3, fixture::Id3v2TextFrame("TPE1", {""}, 3, fixture::Id3Text::kLatin1)) +
             fixture::MpegFrames(one_frame) + fixture::Id3v1Tag("Fallback")},
        {"v24_chapter.mp3",
         fixture::Id3v2Tag(
             4, fixture::Id3v2Frame(
                    "CHAP",
                    std::string("c1\0", 3) + std::string(16, '\0') +
                        fixture::Id3v2TextFrame("TPE1", {"Inner"}, 4, fixture::Id3Text::kUtf8),
                    4) +
                    fixture::Id3v2TextFrame("TPE1", {"Outer"}, 4, fixture::Id3Text::kUtf8))},
        {"v23_extended_header.mp3",
         fixture::Id3v2Tag(3,
                           fixture::Id3v23ExtendedHeader(8) +
                               fixture::RawTextFrame("TPE1", "\x83\x71\x83\x4A\x83\x8B", 3),
                           8, 0x40)},
        {"v24_extended_header.mp3",
         fixture::Id3v2Tag(
             4, fixture::Id3v24ExtendedHeader() + fixture::RawTextFrame("TPE1", "Ext", 4), 0,
             0x40)},
        {"v23_unsynchronised_picture.mp3",
         fixture::Id3v2Tag(3,
                           fixture::Unsynchronised(fixture::PictureFrame(3, 600) +
                                                   fixture::RawTextFrame("TPE1", "Unsync\xFF", 3)),
                           0, 0x80)},
        {"v22_picture.mp3", fixture::Id3v2Tag(2, fixture::PictureFrame(2, 300) +
                                                     fixture::RawTextFrame("TP1", "After", 2))},
        {"v24_plain_sizes.mp3",
         fixture::Id3v2Tag(4, fixture::PlainSizeFrame("APIC", std::string(300, 'P')) +
                                  fixture::PlainSizeFrame("TPE1", std::string("\0iTunes", 7)))},
        {"v24_broken_frame_then_unsynchronised_artist.mp3",
         fixture::Id3v2Tag(
             4, fixture::Id3v2Frame("TCMP", "1", 4, 0x0001) +
                    fixture::Id3v2Frame("TPE1",
                                        std::string("\0\0\0\x06", 4) +
                                            fixture::Unsynchronised(std::string("\0Bj\xF6rk", 6)),
                                        4, 0x0003))},
        {"v1_shift_jis.mp3", fixture::MpegFrames(one_frame) +
                                 fixture::Id3v1TagWithRawArtist("\x87\x40\x94\xD4\x81\x60")},
    };
    const std::vector<std::pair<std::string, std::string>> m4a_seeds = {
        {"m4a_fast_start.m4a", fixture::M4aFile({.artists = {"Perfume"}, .audio_bytes = 64})},
        {"m4a_moov_last_cover.m4a", fixture::M4aFile({.artists = {"宇多田ヒカル", "B"},
                                                      .cover_bytes = 200,
                                                      .moov_after_audio = true,
                                                      .audio_bytes = 64})},
        {"m4a_large_sizes_utf16.m4a",
         fixture::M4aFile(
             {.artists = {"サザン"}, .large_sizes = true, .utf16 = true, .audio_bytes = 64})},
        {"m4a_quicktime_meta.m4a",
         fixture::M4aFile({.artists = {"Spitz"}, .quicktime_meta = true, .audio_bytes = 64})},
        {"m4a_shift_jis_album_artist.m4a",
         fixture::M4aFile({.album_artist = "Various",
                           .raw_artist = "\x83\x58\x83\x73\x83\x62\x83\x63",
                           .audio_bytes = 64})},
        {"m4a_no_tags.m4a", fixture::M4aFileWithoutTags()},
    };
    for (const auto& [name, bytes] : seeds) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    for (const auto& [name, bytes] : m4a_seeds) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        if (argc == 3) {
            std::filesystem::create_directories(argv[2]);
            std::ofstream(std::filesystem::path(argv[2]) / name, std::ios::binary) << bytes;
        }
    }
    return 0;
}
