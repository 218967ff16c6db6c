// Linked into every test program: what the program records between runs (the
// undo journals, the remembered names) goes to a temporary folder of this test
// program's own, removed at its end, never to the user's home. Child processes
// inherit the setting.

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

struct IsolatedStateHome {
    musictidy::testing::TempDir folder;

    IsolatedStateHome() {
#ifdef _WIN32
        _wputenv_s(L"LOCALAPPDATA", folder.path().wstring().c_str());
        _wputenv_s(L"APPDATA", (folder.path() / "data").wstring().c_str());
#else
        // Open to all, as /tmp is: tests that run a command as another user
        // expect its journal to be written too.
        const std::filesystem::path journals = folder.path() / "musictidy" / "journal";
        std::filesystem::create_directories(journals);
        for (const auto& path : {folder.path(), journals.parent_path(), journals}) {
            std::filesystem::permissions(
                path, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        }
        setenv("XDG_STATE_HOME", folder.text().c_str(), 1);
        setenv("XDG_DATA_HOME", (folder.path() / "data").c_str(), 1);
#endif
    }
};

const IsolatedStateHome kIsolatedStateHome;

}  // namespace
