#pragma once

#include <QString>

namespace musictidy {

// The title of every message box: the executable's file name up to its first
// ".", its first character unchanged and every later character in lower case
// ("MusicTidy.exe" gives "Musictidy").
QString ProgramTitleFromFileName(const QString& executable_file_name);

// The title for the running program.
QString ProgramTitle();

}  // namespace musictidy
