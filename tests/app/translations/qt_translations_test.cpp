#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/qt_dialogs.h"
#include "app/qt_translations.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

// What a file dialog showed before it was cancelled.
struct SeenFileDialog {
    bool shown = false;
    QString accept;
    QString cancel;
    QString look_in;
};

// Runs `open`, which shows a modal file dialog, and cancels that dialog.
SeenFileDialog CancelFileDialog(const std::function<void()>& open) {
    SeenFileDialog seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen.shown = true;
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (buttons != nullptr) {
            for (const QAbstractButton* button : buttons->buttons()) {
                const auto role = buttons->buttonRole(const_cast<QAbstractButton*>(button));
                (role == QDialogButtonBox::AcceptRole ? seen.accept : seen.cancel) = button->text();
            }
        }
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))) {
            seen.look_in = label->text();
        }
        dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

const FileDialogRequest kCsvRequest{QStringLiteral("CSVファイル (*.csv)"), QStringLiteral("csv"),
                                    QStringLiteral("MusicList.csv")};

TEST(QtTranslations, TheWindowsFileDialogsSpeakJapaneseInAJapaneseSession) {
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("ja_JP"));
    const auto qt_texts = InstallQtTranslations();
    ASSERT_NE(qt_texts, nullptr);

    QtDialogs dialogs;
    const struct {
        const char* dialog;
        std::function<void()> open;
        const char* accept;
    } cases[] = {
        {"folder", [&] { dialogs.PickFolder(nullptr); }, "選択(&C)"},
        {"open", [&] { dialogs.PickOpenFile(nullptr, kCsvRequest); }, "開く(&O)"},
        {"save", [&] { dialogs.PickSaveFile(nullptr, kCsvRequest); }, "保存(&S)"},
    };
    for (const auto& c : cases) {
        const SeenFileDialog seen = CancelFileDialog(c.open);
        ASSERT_TRUE(seen.shown) << c.dialog;
        EXPECT_EQ(seen.cancel, QString::fromUtf8("キャンセル")) << c.dialog;
        EXPECT_EQ(seen.accept, QString::fromUtf8(c.accept)) << c.dialog;
        EXPECT_EQ(seen.look_in, QString::fromUtf8("アドレス:")) << c.dialog;
    }
}

// The Linux program finds every language in Qt's translations folder; the Windows
// program, a single .exe, carries Japanese alone, and other languages keep Qt's English.
#ifdef _WIN32
constexpr bool kEveryLanguage = false;
#else
constexpr bool kEveryLanguage = true;
#endif

TEST(QtTranslations, FollowTheLocaleAndEndWithTheTranslator) {
    const struct {
        QLocale locale;
        const char* cancel;
        bool translated;
    } cases[] = {
        {QLocale(QLocale::Japanese, QLocale::Japan), "キャンセル", true},
        {QLocale(QLocale::German, QLocale::Germany), kEveryLanguage ? "Abbrechen" : "Cancel",
         kEveryLanguage},
        {QLocale(QLocale::French, QLocale::France), kEveryLanguage ? "Annuler" : "Cancel",
         kEveryLanguage},
        {QLocale(QLocale::Chinese, QLocale::China), kEveryLanguage ? "取消" : "Cancel",
         kEveryLanguage},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Cancel", kEveryLanguage},
        {QLocale::c(), "Cancel", false},
    };
    QtDialogs dialogs;
    const auto open = [&] { dialogs.PickOpenFile(nullptr, kCsvRequest); };
    for (const auto& c : cases) {
        {
            const auto qt_texts = InstallQtTranslations(c.locale);
            EXPECT_EQ(qt_texts != nullptr, c.translated) << c.locale.name().toStdString();
            EXPECT_EQ(CancelFileDialog(open).cancel, QString::fromUtf8(c.cancel))
                << c.locale.name().toStdString();
        }
        EXPECT_EQ(CancelFileDialog(open).cancel, QStringLiteral("Cancel"))
            << "after " << c.locale.name().toStdString();
    }
}

class QtTranslationsInTheWindow : public WindowTest {};

TEST_F(QtTranslationsInTheWindow, TheGridsEditMenuIsJapanese) {
    const auto qt_texts = InstallQtTranslations();
    WindowCommands commands = UnexpectedCommands();
    commands.load_list = [](MusicList& list, CommandUi&) { list.SetRowCount(2); };
    Create(std::move(commands));
    ShowNormal();
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    auto* grid = Find<QTableView>("StringGrid1");
    grid->setCurrentIndex(grid->model()->index(1, 3));
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);

    const std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    EXPECT_EQ(texts,
              QStringList({QString::fromUtf8("元に戻す(&U)"), QString::fromUtf8("やり直す(&R)"),
                           QString::fromUtf8("切り取り(&T)"), QString::fromUtf8("コピー(&C)"),
                           QString::fromUtf8("貼り付け(&P)"), QString::fromUtf8("削除"),
                           QString::fromUtf8("すべてを選択")}));
}

// Every text the window and its message box show, in a fixed order.
QStringList ProgramTexts(const TForm1& form) {
    QStringList texts{form.windowTitle()};
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        texts << button->objectName() + QLatin1Char('=') + button->text();
    }
    const auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        texts << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    const auto box = MakeMessageBox(nullptr, QMessageBox::Critical, QStringLiteral("musictidy"),
                                    QStringLiteral("x"));
    for (const QAbstractButton* button : box->buttons()) {
        texts << button->text();
    }
    return texts;
}

TEST_F(QtTranslationsInTheWindow, TheProgramsOwnTextsStayAsTheyAre) {
    Create();
    const QStringList untranslated = ProgramTexts(*form);
    ASSERT_TRUE(untranslated.contains(QStringLiteral("OK")));

    const auto qt_texts = InstallQtTranslations();
    ASSERT_NE(qt_texts, nullptr);
    Create();
    EXPECT_EQ(ProgramTexts(*form), untranslated);
}

}  // namespace
}  // namespace musictidy::testing
