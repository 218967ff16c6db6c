#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/qt_dialogs.h"
#include "support/test_places.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

TEST(MessageBox, HasTheTitleIconTextAndOneOkButtonThatEscPresses) {
    for (const QMessageBox::Icon icon : {QMessageBox::NoIcon, QMessageBox::Critical}) {
        const auto box = MakeMessageBox(nullptr, icon, QStringLiteral("musictidy"),
                                        QStringLiteral("<b>a.mp3</b>"));
        EXPECT_EQ(box->icon(), icon);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("musictidy"));
        EXPECT_EQ(box->text(), QStringLiteral("<b>a.mp3</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("OK"));
        EXPECT_EQ(box->escapeButton(), box->buttons()[0]);
        EXPECT_EQ(box->defaultButton(), box->buttons()[0]);
    }
}

// Runs `click` and closes the modal box it opens with Esc; returns what the
// box showed.
struct SeenBox {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

SeenBox CloseBoxWithEscape(const std::function<void()>& click) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll.stop();
        seen = SeenBox{true, box->icon(), box->windowTitle(), box->text()};
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start();
    click();
    return seen;
}

TEST(MessageBox, RealBoxesThroughTheWindowCloseWithEsc) {
    WindowCommands commands = UnexpectedCommands();
    commands.rename = [](MusicList&, CommandUi& ui) {
        ui.Tell({.kind = Notice::Kind::kListSaved});
    };
    commands.sort_by_artist = [](const MusicList&, CommandUi&) {
        throw CommandError("移動できません");
    };
    TForm1 form(testing::TestPlaces(), nullptr, std::move(commands));
    form.setWindowState(Qt::WindowNoState);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* rename = form.findChild<QPushButton*>(QStringLiteral("Button5"));
    auto* sort = form.findChild<QPushButton*>(QStringLiteral("Button10"));

    const SeenBox message = CloseBoxWithEscape([&] { rename->click(); });
    EXPECT_TRUE(message.shown);
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
    EXPECT_EQ(message.title, QStringLiteral("app_tests"));
    EXPECT_EQ(message.text, QString::fromUtf8("CSVファイルを保存しました。"));

    const SeenBox error = CloseBoxWithEscape([&] { sort->click(); });
    EXPECT_TRUE(error.shown);
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.title, QStringLiteral("app_tests"));
    EXPECT_EQ(error.text, QString::fromUtf8("移動できません."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(sort->isEnabled());
}

}  // namespace
}  // namespace musictidy::testing
