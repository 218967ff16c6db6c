#pragma once

// One row of the fault table: a tree of real files, a fault, the command that
// meets it, what the user must be told and where every file must be afterwards.
// Each row runs in a child process of its own, so seams, mounts and dropped
// privileges end with it.

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "child_process.h"
#include "file_hashes.h"
#include "support/temp_dir.h"

namespace musictidy::testing {

// The case's folder; paths in a case are relative to it.
struct FaultTree {
    std::filesystem::path root;

    std::string Path(std::string_view relative) const {
        return Utf8FromPath(root / PathFromUtf8(relative));
    }
    void Put(std::string_view relative, std::string_view bytes) const {
        WriteBytes(root / PathFromUtf8(relative), bytes);
    }
    void Folder(std::string_view relative, mode_t mode = 0755) const {
        std::filesystem::create_directories(root / PathFromUtf8(relative));
        ::chmod(Path(relative).c_str(), mode);
    }
};

using TreeText = std::function<std::string(const FaultTree&)>;

struct FaultCase {
    std::string name;                             // letters, digits and '_' only
    std::function<void(const FaultTree&)> setup;  // as root, before the first snapshot
    // A tmpfs mounted at this folder (relative) before the setup, with these options.
    std::string tmpfs_at;
    std::string tmpfs_options;
    bool tmpfs_read_only = false;  // remounted read-only after the setup
    bool as_nobody = false;        // the act runs as user 65534
    TreeText act;                  // runs the command; returns what the user was told
    TreeText message;              // what the user must be told
    ExpectedChanges changes;
};

inline void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

// Bytes that differ from position to position and from seed to seed.
inline std::string PatternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919 + i / 4093 + seed * 131) & 0xff);
    }
    return bytes;
}

inline TreeText Text(std::string text) {
    return [text = std::move(text)](const FaultTree&) { return text; };
}

// The message of a failure naming a path of the tree.
inline TreeText TextWithPath(std::string text, std::string relative) {
    return [text = std::move(text), relative = std::move(relative)](const FaultTree& tree) {
        return text + "\r\n[" + tree.Path(relative) + "]";
    };
}

// Runs one case in a child; the child sends back the message and both snapshots.
inline void RunFaultCase(const FaultCase& fault) {
    TempDir dir;
    const FaultTree tree{dir.path()};
    if (fault.as_nobody) {
        ::chmod(dir.text().c_str(), 0755);
    }
    const ChildOutcome outcome = RunInChild([&]() -> std::string {
        if (!fault.tmpfs_at.empty()) {
            tree.Folder(fault.tmpfs_at, 0777);
            if (const auto refused =
                    MountPrivateTmpfs(tree.Path(fault.tmpfs_at), fault.tmpfs_options);
                !refused.empty()) {
                return FieldWriter().Add("skip").Add(refused).Text();
            }
        }
        fault.setup(tree);
        if (fault.tmpfs_read_only) {
            if (const auto refused = RemountReadOnly(tree.Path(fault.tmpfs_at)); !refused.empty()) {
                return FieldWriter().Add("skip").Add(refused).Text();
            }
        }
        const FileHashes before = HashTree(tree.root);
        std::string message;
        if (fault.as_nobody) {
            const ChildOutcome act = RunAsNobody([&] { return fault.act(tree); });
            message = act.finished ? act.text : "(the act did not finish) " + act.text;
        } else {
            message = fault.act(tree);
        }
        return FieldWriter().Add("ran").Add(message).Add(before).Add(HashTree(tree.root)).Text();
    });
    ASSERT_TRUE(outcome.finished) << outcome.text;
    FieldReader fields(outcome.text);
    if (fields.Next() == "skip") {
        GTEST_SKIP() << fields.Next();
    }
    const std::string message = fields.Next();
    const FileHashes before = fields.NextHashes();
    const FileHashes after = fields.NextHashes();
    EXPECT_EQ(message, fault.message(tree));
    EXPECT_THAT(TreeProblems(before, after, fault.changes), ::testing::IsEmpty());
}

}  // namespace musictidy::testing
