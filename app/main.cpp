#include <QApplication>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    musictidy::TForm1 form;
    form.showMaximized();
    return application.exec();
}
