#pragma once

#include <string>

namespace musictidy {

// A fresh hidden name for a file that is written in full before it takes its real
// name: ".musictidy-" + ten random letters or digits + ".tmp" (ASCII only).
std::string TemporaryFileName();

}  // namespace musictidy
