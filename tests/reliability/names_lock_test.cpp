// Two runs ending together (the window and the command line) each add their names
// to the remembered names: both runs' names are kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "model/remembered_names.h"
#include "support/gcc_bug_105329.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

MUSICTIDY_BEGIN_GCC_BUG_105329

using testing::TempDir;

std::string Japanese(int writer, int k) {
    return "曲" + std::to_string(writer) + "の" + std::to_string(k);
}

std::string English(int writer, int k) {
    return "Song " + std::to_string(writer) + " " + std::to_string(k);
}

TEST(RememberedNamesTogether, TwoProgramsAddingAtOnceKeepEveryName) {
    TempDir dir;
    const std::string path = dir.Child("names.tsv");
    constexpr int kWriters = 3;
    constexpr int kNamesEach = 60;
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One name a call, as runs end one after another: every call reads,
            // changes and replaces the file while the others do the same.
            int failures = 0;
            for (int k = 0; k < kNamesEach; ++k) {
                failures += RememberNames(path, {{Japanese(writer, k), English(writer, k)}}).empty()
                                ? 0
                                : 1;
            }
            _exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RememberedNames names = RememberedNames::Load(path);
    std::vector<std::string> lost;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int k = 0; k < kNamesEach; ++k) {
            if (names.Find(Japanese(writer, k)) != English(writer, k)) {
                lost.push_back(Japanese(writer, k));
            }
        }
    }
    EXPECT_THAT(lost, ::testing::IsEmpty());
}

MUSICTIDY_END_GCC_BUG_105329

}  // namespace
}  // namespace musictidy
