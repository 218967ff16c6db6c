// Qt's own texts in the Windows program: a single .exe has no Qt translations folder
// beside it, so they are compiled in, and the embedded qt.conf makes Qt's translations
// path name them. A program that loads Qt's translations from that path, as on Linux,
// gets Japanese standard buttons on Windows as well.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

namespace {

TEST(QtTranslationsOnWindows, QtsTranslationsPathIsTheCompiledInFolder) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    EXPECT_EQ(folder, QStringLiteral(":/translations"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")));
}

TEST(QtTranslationsOnWindows, JapaneseStandardButtonsLoadFromQtsTranslationsPath) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(QLocale::Japanese, QLocale::Japan),
                                QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(cancel, QString::fromUtf8("キャンセル"));
}

}  // namespace
