#include <QApplication>

#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/places.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto qt_texts = musictidy::InstallQtTranslations();
    musictidy::TForm1 form(musictidy::FindPlaces());
    form.showMaximized();
    return application.exec();
}
