#include <gtest/gtest.h>

#include "app/error_box_text.h"
#include "app/program_title.h"
#include "app/qt_command_ui.h"

namespace musictidy {
namespace {

TEST(ProgramTitle, FileNameUpToFirstDotFirstCharacterKeptRestLowered) {
    struct Case {
        const char* file_name;
        const char* title;
    };
    const Case cases[] = {
        {"musictidy", "musictidy"},
        {"MusicTidy.exe", "Musictidy"},
        {"MUSIC.TIDY.exe", "Music"},
        {"mUSIC", "music"},
        {"app_tests", "app_tests"},
        {"ÄRGER.exe", "Ärger"},
        {"ＭＵＳＩＣ.exe", "Ｍｕｓｉｃ"},  // full-width letters lower too
        {"𝐀BC", "𝐀bc"},                    // a first character outside the BMP stays whole
        {"音楽ABC", "音楽abc"},
        {".hidden", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramTitleFromFileName(QString::fromUtf8(c.file_name)),
                  QString::fromUtf8(c.title))
            << c.file_name;
    }
}

TEST(ProgramTitle, OfThisProgramIsItsExecutableName) {
    EXPECT_EQ(ProgramTitle(), QStringLiteral("app_tests"));
}

TEST(ErrorBoxText, FullStopAddedAfterCharactersAboveU002E) {
    struct Case {
        QString message;
        QString shown;
    };
    const Case cases[] = {
        {QString::fromUtf8("保存できません。"), QString::fromUtf8("保存できません。.")},
        {QStringLiteral("file not found"), QStringLiteral("file not found.")},
        {QStringLiteral("ends in a slash/"), QStringLiteral("ends in a slash/.")},  // U+002F
        {QStringLiteral("ends in 0"), QStringLiteral("ends in 0.")},
        {QStringLiteral("already."), QStringLiteral("already.")},                  // U+002E
        {QStringLiteral("quoted \"a.mp3\""), QStringLiteral("quoted \"a.mp3\"")},  // U+0022
        {QStringLiteral("space "), QStringLiteral("space ")},
        {QStringLiteral("dash -"), QStringLiteral("dash -")},
        {QStringLiteral("bang!"), QStringLiteral("bang!")},
        {QStringLiteral("line\r\n"), QStringLiteral("line\r\n")},
        {QString::fromUtf8("𝄞"), QString::fromUtf8("𝄞.")},
        {QString(), QString()},
        // A broken UTF-8 ending is shown as U+FFFD, above U+002E.
        {QString::fromStdString("abc\xFF"), QString::fromUtf8("abc\uFFFD.")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message.toStdString();
    }
}

TEST(NameFilter, ReadsAsDescriptionAndPatternOnce) {
    struct Case {
        FileDialogOptions options;
        const char* filter;
    };
    const Case cases[] = {
        {{"CSVファイル (*.csv)", "*.csv", "csv", ""}, "CSVファイル (*.csv)"},
        {{"CSVファイル", "*.csv", "csv", ""}, "CSVファイル (*.csv)"},
        {{"", "*.csv", "", ""}, "*.csv"},
        {{"Everything", "", "", ""}, "Everything"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameFilterFor(c.options), QString::fromUtf8(c.filter));
    }
}

TEST(PickedFolder, LosesItsFinalSeparatorUnlessRoot) {
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("/music/")), QStringLiteral("/music"));
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("/music//")), QStringLiteral("/music"));
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("/music")), QStringLiteral("/music"));
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("/")), QStringLiteral("/"));
#ifdef Q_OS_WIN
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("C:/")), QStringLiteral("C:/"));
    EXPECT_EQ(WithoutFinalSeparator(QStringLiteral("C:/音楽/")), QStringLiteral("C:/音楽"));
#endif
}

TEST(PickedPath, HasTheSystemsSeparators) {
#ifdef Q_OS_WIN
    // Qt's dialogs give '/' on Windows too.
    EXPECT_EQ(NativePath(QStringLiteral("C:/Users/音楽/一覧.csv")),
              QString::fromUtf8("C:\\Users\\音楽\\一覧.csv"));
    EXPECT_EQ(NativePath(QStringLiteral("C:/")), QStringLiteral("C:\\"));
#else
    EXPECT_EQ(NativePath(QStringLiteral("/home/音楽/一覧.csv")),
              QString::fromUtf8("/home/音楽/一覧.csv"));
#endif
}

TEST(MessageBoxText, CrLfStartsOneNewLine) {
    EXPECT_EQ(MessageBoxText("成功：1\r\n失敗：0"), QString::fromUtf8("成功：1\n失敗：0"));
}

}  // namespace
}  // namespace musictidy
