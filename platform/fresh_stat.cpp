/*
 * Fills a struct stat from statx with AT_STATX_FORCE_SYNC, so the file system itself answers
 * rather than the kernel's cached attributes; on a kernel without statx it falls back to plain
 * fstatat.
 */
#include "platform/fresh_stat.h"

#ifndef _WIN32
// Windows asks the file system itself already.

#include <sys/sysmacros.h>

#include <cerrno>

namespace musictidy {

namespace {

struct timespec TimeOf(const struct statx_timestamp& time) {
    return {.tv_sec = time.tv_sec, .tv_nsec = time.tv_nsec};
}

}  // namespace

int FreshStat(int folder, const char* path, struct stat& info, int flags) {
    struct statx fresh {};
    if (statx(folder, path, flags | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) != 0) {
        if (errno == ENOSYS) {
            return fstatat(folder, path, &info, flags);  // a kernel older than statx
        }
        return -1;
    }
    // Zeroing first leaves each field that statx does not supply at 0.
    info = {};
    // statx reports device numbers as major and minor halves, and makedev joins them back into a
    // dev_t.
    info.st_dev = makedev(fresh.stx_dev_major, fresh.stx_dev_minor);
    info.st_ino = fresh.stx_ino;
    info.st_mode = fresh.stx_mode;
    info.st_nlink = fresh.stx_nlink;
    info.st_uid = fresh.stx_uid;
    info.st_gid = fresh.stx_gid;
    info.st_rdev = makedev(fresh.stx_rdev_major, fresh.stx_rdev_minor);
    info.st_size = static_cast<off_t>(fresh.stx_size);
    info.st_blksize = static_cast<blksize_t>(fresh.stx_blksize);
    info.st_blocks = static_cast<blkcnt_t>(fresh.stx_blocks);
    info.st_atim = TimeOf(fresh.stx_atime);
    info.st_mtim = TimeOf(fresh.stx_mtime);
    info.st_ctim = TimeOf(fresh.stx_ctime);
    return 0;
}

}  // namespace musictidy

#endif
