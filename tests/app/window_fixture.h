#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "platform/command_error.h"
#include "scripted_dialogs.h"
#include "support/test_places.h"

namespace musictidy::testing {

// Commands that fail if a test runs one it did not set.
inline WindowCommands UnexpectedCommands() {
    WindowCommands commands(testing::TestPlaces());
    commands.open_folder = [](CommandUi&, std::string&) { ADD_FAILURE() << "open_folder ran"; };
    commands.mp3_scan = [](const std::string&, MusicList&, CommandUi&) {
        ADD_FAILURE() << "mp3_scan ran";
    };
    commands.save_list = [](const MusicList&, CommandUi&) { ADD_FAILURE() << "save_list ran"; };
    commands.load_list = [](MusicList&, CommandUi&) { ADD_FAILURE() << "load_list ran"; };
    commands.rename = [](MusicList&, CommandUi&) { ADD_FAILURE() << "rename ran"; };
    commands.sort_by_artist = [](const MusicList&, CommandUi&) {
        ADD_FAILURE() << "sort_by_artist ran";
    };
    return commands;
}

// The real window with scripted dialogs.
class WindowTest : public ::testing::Test {
protected:
    void Create(WindowCommands commands = UnexpectedCommands()) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        form = std::make_unique<TForm1>(testing::TestPlaces(), std::move(scripted),
                                        std::move(commands));
    }

    // Shows the window at its design size and makes it the active window.
    void ShowNormal() {
        form->setWindowState(Qt::WindowNoState);
        form->show();
        form->resize(735, 505);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename Widget>
    Widget* Find(const char* name) {
        auto* widget = form->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

}  // namespace musictidy::testing
