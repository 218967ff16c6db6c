#pragma once

// A small exFAT or FAT32 image attached to a loop device and mounted through FUSE
// (exfatprogs' mkfs.exfat and exfat-fuse; dosfstools' mkfs.vfat and fusefat), as a
// USB stick is on many desktops and NAS boxes. Needs root, /dev/fuse and loop
// devices; where any is missing, Skipped() says why. The mount and the loop device
// go with the object, whatever happened.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace musictidy::testing {

// Runs a program (found on PATH or in /usr/sbin, /sbin) to its end; its exit status,
// or -1 when it could not be started. Standard output and error go to `output`.
inline int RunTool(const std::vector<std::string>& argv, std::string& output) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return -1;
    }
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        dup2(pipe_ends[1], STDERR_FILENO);
        std::vector<char*> args;
        for (const auto& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        for (const char* folder : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"}) {
            execv((folder + argv.front()).c_str(), args.data());
        }
        _exit(127);
    }
    close(pipe_ends[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(pipe_ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How to make and mount one kind of stick: the tools and their packages.
struct StickKind {
    std::string name;
    std::vector<std::string> make;   // the image's path is added
    std::vector<std::string> mount;  // the device and the mount point are added
    std::string packages;
};

inline StickKind Exfat() {
    return {"exFAT", {"mkfs.exfat"}, {"mount.exfat-fuse"}, "exfatprogs, exfat-fuse"};
}

inline StickKind Fat32() {
    return {"FAT32", {"mkfs.vfat", "-F", "32"}, {"fusefat", "-o", "rw+"}, "dosfstools, fusefat"};
}

class UsbStick {
public:
    UsbStick(const StickKind& kind, const std::string& size) {
        if (geteuid() != 0) {
            skipped_ = "attaching a loop device and mounting need root";
            return;
        }
        if (access("/dev/fuse", R_OK | W_OK) != 0) {
            skipped_ = "no usable /dev/fuse";
            return;
        }
        std::string output;
        const std::string image = Utf8FromPath(work_.path() / "stick.img");
        std::vector<std::string> make = kind.make;
        make.push_back(image);
        if (RunTool({"truncate", "-s", size, image}, output) != 0 || RunTool(make, output) != 0) {
            skipped_ = "cannot make an " + kind.name + " image (" + kind.packages + "): " + output;
            return;
        }
        output.clear();
        if (RunTool({"losetup", "--find", "--show", image}, output) != 0) {
            skipped_ = "cannot attach a loop device: " + output;
            return;
        }
        loop_device_ = output.substr(0, output.find('\n'));
        std::filesystem::create_directory(mount_point_);
        output.clear();
        std::vector<std::string> mount = kind.mount;
        mount.push_back(loop_device_);
        mount.push_back(Utf8FromPath(mount_point_));
        if (RunTool(mount, output) != 0) {
            skipped_ =
                "cannot mount " + kind.name + " through FUSE (" + kind.packages + "): " + output;
            return;
        }
        mounted_ = true;
    }
    UsbStick(const UsbStick&) = delete;
    UsbStick& operator=(const UsbStick&) = delete;
    ~UsbStick() {
        std::string output;
        if (mounted_ && RunTool({"umount", Utf8FromPath(mount_point_)}, output) != 0) {
            RunTool({"umount", "-l", Utf8FromPath(mount_point_)}, output);
        }
        if (!loop_device_.empty()) {
            // A device still held by the FUSE daemon is let go once it closes.
            RunTool({"losetup", "-d", loop_device_}, output);
        }
    }

    // Why the stick could not be made; empty when it is mounted.
    const std::string& Skipped() const { return skipped_; }
    const std::filesystem::path& Root() const { return mount_point_; }
    std::string Child(const std::string& relative) const {
        return Utf8FromPath(mount_point_ / PathFromUtf8(relative));
    }

private:
    TempDir work_;
    const std::filesystem::path mount_point_ = work_.path() / "stick";
    std::string loop_device_;
    bool mounted_ = false;
    std::string skipped_;
};

}  // namespace musictidy::testing
