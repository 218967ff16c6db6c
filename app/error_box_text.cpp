#include "app/error_box_text.h"

namespace musictidy {

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) {
        return message;
    }
    const qsizetype size = message.size();
    char32_t last = message.at(size - 1).unicode();
    if (size > 1 && message.at(size - 1).isLowSurrogate() &&
        message.at(size - 2).isHighSurrogate()) {
        last = QChar::surrogateToUcs4(message.at(size - 2), message.at(size - 1));
    }
    return last > U'.' ? message + QLatin1Char('.') : message;
}

}  // namespace musictidy
