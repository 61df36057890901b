/*
 * Opens or creates the lock file, takes an exclusive lock without waiting and then writes the
 * process id into it. The returned object owns the descriptor, and closing that in the destructor
 * gives the lock up. A refused copy reads the id back to name the holder.
 */
#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace comm {
namespace {

// "4711\n" gives "4711". An empty file or one with anything but digits gives an empty text, and
// the message then leaves the process out.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? std::size_t(n) : 0);
    pid.erase(pid.find_last_not_of(" \n") + 1);
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? std::string() : pid;
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder, std::string& error) {
    const auto path = folder / fileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = "cannot make the lock file " + path.string() + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, because the read and the close below can overwrite errno.
        const int why = errno;
        const std::string holder = holderOf(fd);
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is using the data folder " + folder.string();
        } else {
            error = "cannot lock " + path.string() + " (" + std::strerror(why) + ")";
        }
        return std::nullopt;
    }
    // The holder's process id only feeds the message a second copy shows; a lock file that
    // cannot be written still locks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held, so a refused copy leaves the holder's id readable.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return FolderLock(fd);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace comm
