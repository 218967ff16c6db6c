#pragma once

#ifdef _WIN32

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace musictidy::testing {

// Wine's version when the tests run under Wine (its ntdll exports wine_get_version),
// nothing on Windows itself. Cases where Wine is known to differ from Windows are
// skipped under Wine with the reason, and still checked on a Windows machine.
inline std::optional<std::string> WineVersion() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) {
        return std::nullopt;
    }
    const FARPROC function = GetProcAddress(ntdll, "wine_get_version");
    if (function == nullptr) {
        return std::nullopt;
    }
    using VersionFunction = const char* (*)();
    const auto version = reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(function))();
    return std::string(version != nullptr ? version : "?");
}

#define MUSICTIDY_SKIP_UNDER_WINE(reason)                                                 \
    do {                                                                                  \
        if (const auto wine = ::musictidy::testing::WineVersion()) {                      \
            GTEST_SKIP() << "Wine " << *wine << " differs from Windows here: " << reason; \
        }                                                                                 \
    } while (false)

// The letter of a drive on another volume than the temporary folder ("M:"), from the
// environment variable MUSICTIDY_OTHER_VOLUME (set by `make windows-test`); nothing
// when it is not set.
inline std::optional<std::string> OtherVolume() {
    const char* value = std::getenv("MUSICTIDY_OTHER_VOLUME");
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace musictidy::testing

#endif
