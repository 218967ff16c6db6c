#pragma once

#include <QString>

namespace musictidy {

// The program's name and version, the licences of what it ships, and where it
// keeps its journals and the list (`state_folder`) and the remembered names
// (`names_file`), as they are on this computer.
QString AboutText(const QString& state_folder, const QString& names_file);

}  // namespace musictidy
