#include "app/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace musictidy {

QString ProgramTitleFromFileName(const QString& executable_file_name) {
    const QString stem = executable_file_name.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty()) {
        return stem;
    }
    // The first character may be a surrogate pair; it stays whole.
    const qsizetype first_length =
        stem.size() > 1 && stem.at(0).isHighSurrogate() && stem.at(1).isLowSurrogate() ? 2 : 1;
    return stem.left(first_length) + stem.mid(first_length).toLower();
}

QString ProgramTitle() {
    return ProgramTitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

}  // namespace musictidy
