/*
 * Forwards the file calls straight to the system and adds no retry or check, so a short count,
 * EINTR and errno reach the caller as the system gave them. Listing a folder is the one call here
 * with logic of its own.
 */
#include "storage/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace comm {

int PosixFileOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t PosixFileOps::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
int PosixFileOps::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
ssize_t PosixFileOps::write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }
int PosixFileOps::fsync(int fd) { return ::fsync(fd); }
int PosixFileOps::close(int fd) { return ::close(fd); }
int PosixFileOps::rename(const char* from, const char* to) { return std::rename(from, to); }
int PosixFileOps::unlink(const char* path) { return ::unlink(path); }

// Names are appended to `names` without clearing it first, and a folder that cannot be opened
// leaves it unchanged.
bool PosixFileOps::listFolder(const char* path, std::vector<std::string>& names) {
    DIR* dir = ::opendir(path);
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

}  // namespace comm
