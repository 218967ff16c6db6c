#pragma once

#include <QString>

namespace musictidy {

// The text of the error box for a failure's message: the message, with "."
// added when its last character's code is above U+002E ("。" gets one; a
// closing quote, a space or a full stop does not).
QString ErrorBoxText(const QString& message);

}  // namespace musictidy
