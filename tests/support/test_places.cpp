#include "support/test_places.h"

#ifndef MUSICTIDY_PLACES_OUTSIDE_TESTS  // a benchmark's: one place for all it runs
#include <gtest/gtest.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/path_text.h"
#include "support/temp_dir.h"

namespace musictidy::testing {

namespace {

namespace fs = std::filesystem;

// Made, if need be, and opened to all: a child running as another user may come
// first, or after.
void MakeOpenToAll(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
#ifndef _WIN32
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit, ignored);
#endif
}

// Made before any test runs, so that a forked child knows it too.
struct PlacesRoot {
    TempDir folder;
    PlacesRoot() { MakeOpenToAll(folder.path()); }
};
const PlacesRoot kPlacesRoot;

std::string CurrentTestName() {
#ifdef MUSICTIDY_PLACES_OUTSIDE_TESTS
    return "benchmark";
#else
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) {
        return "outside-tests";
    }
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':') {
            c = '_';
        }
    }
    return name;
#endif
}

}  // namespace

const Places& TestPlaces() {
    static std::map<std::string, Places> places_by_test;
    const std::string test = CurrentTestName();
    if (const auto found = places_by_test.find(test); found != places_by_test.end()) {
        return found->second;
    }
    const fs::path root = kPlacesRoot.folder.path() / test;
    // Laid out as FindPlaces lays out the user's, so that the program run as a
    // process of its own finds them (TestPlacesEnvironment).
    const fs::path state = root / "state" / "musictidy";
    const fs::path data = root / "data" / "musictidy";
    for (const fs::path& folder :
         {root, root / "state", state, state / "journal", root / "data", data}) {
        MakeOpenToAll(folder);
    }
    Places places;
    places.state_folder = Utf8FromPath(state);
    places.journal_folder = Utf8FromPath(state / "journal");
    places.names_file = Utf8FromPath(data / "names.tsv");
    return places_by_test.emplace(test, std::move(places)).first->second;
}

void UseTestPlacesInThisProcess() {
    const fs::path state = PathFromUtf8(TestPlaces().state_folder).parent_path();
    const fs::path data = PathFromUtf8(TestPlaces().names_file).parent_path().parent_path();
#ifdef _WIN32
    _wputenv_s(L"LOCALAPPDATA", state.wstring().c_str());
    _wputenv_s(L"APPDATA", data.wstring().c_str());
#else
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
#endif
}

}  // namespace musictidy::testing
