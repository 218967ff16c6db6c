#pragma once

// GCC 12 at -O3 (the Release build) inlines the std::string insert behind
// `"text" + std::string(...)` and then warns that memcpy's source and destination
// may overlap by an impossible size: a -Wrestrict false positive in libstdc++'s
// basic_string::_M_replace (GCC bug 105329). Code that meets it goes between these
// two marks, which silence that one warning there, for GCC 12 only.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define MUSICTIDY_BEGIN_GCC_BUG_105329 \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define MUSICTIDY_END_GCC_BUG_105329 _Pragma("GCC diagnostic pop")
#else
#define MUSICTIDY_BEGIN_GCC_BUG_105329
#define MUSICTIDY_END_GCC_BUG_105329
#endif
