#pragma once

#include <QString>

namespace musictidy {

// The program's name and version, and the licences of what it ships.
QString AboutText();

}  // namespace musictidy
