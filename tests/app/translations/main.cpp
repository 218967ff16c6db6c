#include <gtest/gtest.h>

#include <QApplication>

// Qt's texts are checked as a Japanese session shows them. The locale need not
// be generated on the machine: Qt reads the language from the environment.
int main(int argc, char* argv[]) {
    qputenv("LANG", "ja_JP.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
