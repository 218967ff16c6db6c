#ifdef _WIN32

#include "platform/refusal_foresight.h"

namespace musictidy {

// Windows' limits (MAX_PATH unless long paths are on, 255 UTF-16 units per name)
// and its access rules are not foreseen yet: the dry run finds what the path rules
// and the planned moves show, the real run the rest.
void ForeseeMoveRefusal(const std::string&, const std::string&,
                        const std::function<bool(const std::string&)>&) {}

void ForeseeFolderRefusal(const std::string&, const std::function<bool(const std::string&)>&) {}

}  // namespace musictidy

#endif
