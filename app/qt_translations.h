#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace musictidy {

// Qt's own texts (the file dialogs, the standard buttons, the edit menus) in the
// language of `locale`, from the translations installed with Qt. The returned
// translator is installed on the running application until it is destroyed;
// it is null when Qt has no translation for that language (English, for one).
// The program's own texts are fixed and do not pass through it.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale = QLocale::system());

}  // namespace musictidy
