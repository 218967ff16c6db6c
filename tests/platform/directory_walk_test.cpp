#ifndef _WIN32
// POSIX only: links, loops and another user; Windows: tests/platform/windows_platform_test.cpp.
#include "platform/directory_walk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "support/gcc_bug_105329.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

namespace fs = std::filesystem;

bool IsMp3(std::string_view name) {
    return name.size() >= 4 && EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mp3");
}

std::vector<std::string> Walk(const std::string& folder) {
    return ListFilesBelow(folder, IsMp3, [] {});
}

// The files below `folder` relative to it, sorted: what was found, not in which order.
std::vector<std::string> Relative(const std::vector<std::string>& files,
                                  const std::string& folder) {
    std::vector<std::string> relative;
    for (const auto& file : files) {
        EXPECT_EQ(file.rfind(folder + "/", 0), 0u) << file;
        relative.push_back(file.substr(folder.size() + 1));
    }
    std::sort(relative.begin(), relative.end());
    return relative;
}

void Touch(const testing::TempDir& root, const std::string& relative) {
    testing::WriteBytes(root.path() / relative, "x");
}

// A tree with every kind of entry the walk must tell apart.
void BuildTree(const testing::TempDir& root) {
    for (const char* name : {"a.mp3", "B.MP3", ".mp3", "c.b.mp3", ".hidden.mp3", "d.mp3x",
                             "e.mp3.bak", "f.m4a", "g", "x.mp3/inner.mp3", "sub/one.mp3",
                             "sub/deeper/two.Mp3", "sub/deeper/three.txt", "empty/.keep"}) {
        Touch(root, name);
    }
    fs::create_symlink("sub/one.mp3", root.path() / "link.mp3");       // a link to a file
    fs::create_symlink("nowhere.mp3", root.path() / "dangling.mp3");   // a link to nothing
    fs::create_symlink("sub", root.path() / "linkdir");                // a link to a folder
    fs::create_symlink("..", root.path() / "sub" / "back");            // a loop to the root
    fs::create_symlink(".", root.path() / "sub" / "deeper" / "self");  // a loop to itself
    fs::create_symlink("ping", root.path() / "pong");                  // links that loop
    fs::create_symlink("pong", root.path() / "ping");
}

TEST(DirectoryWalk, FindsMp3FilesByNameAndFollowsFolderLinksWithoutLooping) {
    const testing::TempDir root;
    BuildTree(root);
    const std::vector<std::string> expected = {
        ".hidden.mp3",
        ".mp3",
        "B.MP3",
        "a.mp3",
        "c.b.mp3",
        "link.mp3",
        "linkdir/deeper/two.Mp3",
        "linkdir/one.mp3",
        "sub/deeper/two.Mp3",
        "sub/one.mp3",
        "x.mp3/inner.mp3",
    };
    EXPECT_EQ(Relative(Walk(root.text()), root.text()), expected);
}

// Each folder's entries in the order the file system lists them, every sub-folder's
// files where the sub-folder's own entry stands.
// Each folder's entries in name order as Windows lists them (ASCII letters as upper
// case), whatever order the file system keeps them in; each sub-folder's files
// where the sub-folder stands among its parent's entries.
TEST(DirectoryWalk, ListsEachFolderInNameOrderDepthFirst) {
    const testing::TempDir root;
    // Made out of order, with names whose order changes with case.
    for (const char* name : {"b.mp3", "10 ten.mp3", "A/x.mp3", "a_b.mp3", "aab.mp3", "09 nine.mp3",
                             "Zed.mp3", "c/2.mp3", "c/1.mp3", "曲.mp3"}) {
        Touch(root, name);
    }
    const std::string r = root.text();
    EXPECT_EQ(Walk(r), (std::vector<std::string>{r + "/09 nine.mp3", r + "/10 ten.mp3",
                                                 r + "/A/x.mp3", r + "/aab.mp3", r + "/a_b.mp3",
                                                 r + "/b.mp3", r + "/c/1.mp3", r + "/c/2.mp3",
                                                 r + "/Zed.mp3", r + "/曲.mp3"}));
}

TEST(DirectoryWalk, AddsNoSecondSeparator) {
    const testing::TempDir root;
    Touch(root, "sub/a.mp3");
    EXPECT_EQ(Walk(root.text() + "/"), std::vector<std::string>{root.text() + "/sub/a.mp3"});
}

TEST(DirectoryWalk, CallsBackWhileWalking) {
    const testing::TempDir root;
    Touch(root, "a/b/c.mp3");
    int calls = 0;
    ListFilesBelow(root.text(), IsMp3, [&] { ++calls; });
    EXPECT_GE(calls, 3);
}

TEST(DirectoryWalk, AMissingWorkingFolderFailsWithItsAbsolutePath) {
    const testing::TempDir root;
    Touch(root, "file.mp3");
    const std::string missing = root.Child("missing");
    const std::string relative = "musictidy-no-such-folder";
    const std::string cases[][2] = {
        {missing, missing},
        {root.Child("file.mp3"), root.Child("file.mp3")},
        {root.Child("file.mp3/below"), root.Child("file.mp3/below")},
        {relative, fs::current_path().string() + "/" + relative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        try {
            Walk(c[0]);
            ADD_FAILURE() << "no failure";
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Message(), "指定されたパスが見つかりません\r\n[" + c[1] + "]");
        }
    }
}

// Runs the walk in a child process that has given up root, so permissions hold.
std::vector<std::string> WalkAsNobody(const std::string& folder) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        if (geteuid() == 0 &&
            (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)) {
            _exit(3);
        }
        std::string out;
        try {
            for (const auto& file : Walk(folder)) {
                out += file + '\n';
            }
        } catch (...) {
            _exit(4);
        }
        const bool written =
            write(pipe_ends[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        _exit(written ? 0 : 5);
    }
    close(pipe_ends[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::vector<std::string> files;
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        files.push_back(out.substr(start, end - start));
    }
    return files;
}

TEST(DirectoryWalk, PassesOverFoldersItCannotList) {
    const testing::TempDir root;
    for (const char* name : {"before.mp3", "open/a.mp3", "locked/hidden.mp3",
                             "locked/inner/deep.mp3", "z/after.mp3"}) {
        Touch(root, name);
    }
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::others_read |
                                     fs::perms::others_exec | fs::perms::group_read |
                                     fs::perms::group_exec);
    fs::permissions(root.path() / "locked", fs::perms::owner_all);

    const std::vector<std::string> expected = {"before.mp3", "open/a.mp3", "z/after.mp3"};
    EXPECT_EQ(Relative(WalkAsNobody(root.text()), root.text()), expected);
    // The working folder itself unlisted: nothing found, and no failure.
    EXPECT_TRUE(WalkAsNobody(root.Child("locked")).empty());
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
