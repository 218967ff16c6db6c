#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace musictidy::testing {

// The remembered names of a test of its own: the data folder points at an empty
// temporary folder while the object lives, so names another test in the same
// program remembered do not reach this one's suggestions.
class ScopedDataHome {
public:
    ScopedDataHome() {
#ifdef _WIN32
        const wchar_t* before = _wgetenv(L"APPDATA");
        if (before != nullptr) {
            before_ = std::wstring(before);
        }
        _wputenv_s(L"APPDATA", folder_.path().wstring().c_str());
#else
        if (const char* before = std::getenv("XDG_DATA_HOME")) {
            before_ = std::string(before);
        }
        setenv("XDG_DATA_HOME", folder_.text().c_str(), 1);
#endif
    }
    ~ScopedDataHome() {
#ifdef _WIN32
        _wputenv_s(L"APPDATA", before_ ? before_->c_str() : L"");
#else
        if (before_) {
            setenv("XDG_DATA_HOME", before_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
#endif
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    TempDir folder_;
#ifdef _WIN32
    std::optional<std::wstring> before_;
#else
    std::optional<std::string> before_;
#endif
};

}  // namespace musictidy::testing
