/*
 * Reads whole files with a size limit and replaces files so that a reader finds either the old
 * content or the new. The read functions all go through one loop that accepts regular files only
 * and reports a status, which each of them turns into its own result type. Writes go to a
 * temporary file beside the target, which is synced and then renamed over it. The temporary's name
 * carries the writer's process id, and the cleanup at the end parses that id to tell leftovers
 * from files still being written.
 */
#include "storage/io_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace ioUtils {
namespace {

std::string reason(int error) { return std::strerror(error); }

// A bare name such as "settings" has an empty parent path, which could not be opened or listed, so
// it becomes ".".
std::filesystem::path folderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string randomSuffix() {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    // `sizeof(digits)` is 37 with the terminating null and the bounds are inclusive, so the index
    // runs from 0 to 35.
    std::uniform_int_distribution<int> pick(0, sizeof(digits) - 2);
    // The process id must come first and end at the dash, because `writerIsGone` reads it back
    // from there.
    std::string suffix = std::to_string(::getpid()) + "-";
    for (int i = 0; i < 8; ++i) suffix += digits[pick(device)];
    return suffix;
}

enum class ReadStatus { ok, missing, unreadable, tooBig };

std::string kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

// `why` says what went wrong when the answer is unreadable.
ReadStatus readAll(const std::filesystem::path& path, comm::FileOps& ops, std::string& text, std::string& why,
                   std::size_t limit = maxReadBytes) {
    // Only a regular file is read. Without O_NONBLOCK a pipe in its place would block the open
    // for ever; O_NOFOLLOW refuses a link (to a device, say), and the type is checked on the
    // open descriptor itself so nothing can be swapped in between.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, 0);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::missing;
        why = errno == ELOOP ? "a symbolic link, not a regular file" : reason(errno);
        return ReadStatus::unreadable;
    }
    struct stat info {};
    if (ops.fstat(fd, &info) != 0) {
        // The reason is taken before the close, which may overwrite errno.
        why = reason(errno);
        ops.close(fd);
        return ReadStatus::unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        why = kindOfFile(info.st_mode) + ", not a regular file";
        ops.close(fd);
        return ReadStatus::unreadable;
    }
    ReadStatus status = ReadStatus::ok;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ops.read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = reason(errno);
            status = ReadStatus::unreadable;
            break;
        }
        if (n == 0) break;
        // Checked before appending, so `text` never grows past the limit: with a limit of 10, a
        // file of 10 bytes passes and one of 11 is too big. Counting the bytes read also covers a
        // file that grows after the fstat. On any status but ok, `text` may hold a partial read
        // and must be ignored.
        if (text.size() + std::size_t(n) > limit) {
            status = ReadStatus::tooBig;
            break;
        }
        text.append(buffer, std::size_t(n));
    }
    ops.close(fd);
    return status;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    comm::PosixFileOps ops;
    return readFile(path, ops);
}

// Every failure gives the same empty answer, so a caller cannot tell a missing file from an
// unreadable one; an empty file gives an empty text.
std::optional<std::string> readFile(const std::filesystem::path& path, comm::FileOps& ops) {
    std::string text, why;
    if (readAll(path, ops, text, why) != ReadStatus::ok) return std::nullopt;
    return text;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error) {
    comm::PosixFileOps ops;
    std::string text;
    // `readAll` fills `error` only for the unreadable case, so the missing and too big cases word
    // their own.
    switch (readAll(path, ops, text, error, maxBytes)) {
        case ReadStatus::ok:
            return text;
        case ReadStatus::missing:
            error = "no such file";
            break;
        case ReadStatus::tooBig:
            error = "bigger than " + std::to_string(maxBytes) + " bytes";
            break;
        case ReadStatus::unreadable:
            break;
    }
    return std::nullopt;
}

JsonFile readJsonFile(const std::filesystem::path& path, comm::FileOps& ops) {
    JsonFile file;
    std::string text;
    switch (readAll(path, ops, text, file.error)) {
        case ReadStatus::missing:
            file.state = JsonFile::State::missing;
            return file;
        case ReadStatus::unreadable:
            file.state = JsonFile::State::unreadable;
            return file;
        case ReadStatus::tooBig:
            file.state = JsonFile::State::tooBig;
            file.error = "bigger than " + std::to_string(maxReadBytes / (1024 * 1024)) + " MiB";
            return file;
        case ReadStatus::ok:
            break;
    }
    // Caught before parsing, since an empty text is not valid JSON and would otherwise be reported
    // as invalid.
    if (text.empty()) {
        file.state = JsonFile::State::empty;
        return file;
    }
    if (auto value = comm::parseJson(text, &file.error)) {
        file.state = JsonFile::State::ok;
        file.value = std::move(*value);
    } else {
        file.state = JsonFile::State::invalid;
    }
    return file;
}

std::optional<nlohmann::json> readObjFromFile(const std::filesystem::path& path) {
    comm::PosixFileOps ops;
    JsonFile file = readJsonFile(path, ops);
    if (file.state != JsonFile::State::ok) return std::nullopt;
    return std::move(file.value);
}

bool writeObjToFile(const nlohmann::json& value, const std::filesystem::path& path) {
    comm::PosixFileOps ops;
    return writeObjToFile(value, path, ops);
}

bool writeObjToFile(const nlohmann::json& value, const std::filesystem::path& path, comm::FileOps& ops) {
    return writeFileAtomically(path, comm::encodeJson(value), ops, path.filename().string());
}

// Shared by the writer and the cleanup so that both agree on the names; "settings" gives
// "settings.tmp-".
std::string temporaryPrefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp-"; }

// The order is create, write, fsync, close, rename, then sync the folder. Until the rename the
// target is untouched, so any earlier failure returns false with the old content in place. The
// temporary file sits in the target's folder because a rename is atomic only within one file
// system.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents, comm::FileOps& ops,
                         std::string_view what) {
    const std::filesystem::path folder = folderOf(path);
    const std::string prefix = temporaryPrefix(path);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = (folder / (prefix + randomSuffix())).string();
        // O_EXCL refuses a name that already exists, so another writer's temporary is never
        // opened. Only that clash is retried with a new suffix, up to 8 tries; other errors end
        // the loop at once.
        fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    // Callers pass the error number in because the unlink here, or a close before the call, may
    // change errno.
    auto fail = [&](const char* step, int error, bool removeTemporary) {
        if (removeTemporary) ops.unlink(temporary.c_str());
        engine::console(std::string(what) + ": could not save (" + step + " of " + path.filename().string() +
                        " failed: " + reason(error) + "), the file keeps its previous content");
        return false;
    };
    if (fd < 0) return fail("creating a temporary file", errno, false);

    std::size_t written = 0;
    while (written < contents.size()) {
        // A write may take fewer bytes than asked: if 100 of 250 are taken, the next call starts
        // at offset 100 with 150 left.
        const ssize_t n = ops.write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for the reason.
            const int error = n < 0 ? errno : EIO;
            ops.close(fd);
            return fail("write", error, true);
        }
        written += std::size_t(n);
    }
    // The data must be on disk before the rename, or a power cut could leave the new name pointing
    // at incomplete content.
    if (ops.fsync(fd) != 0) {
        const int error = errno;
        ops.close(fd);
        return fail("fsync", error, true);
    }
    // After a failed close the descriptor is gone on Linux and must not be closed again.
    if (ops.close(fd) != 0) return fail("close", errno, true);
    if (ops.rename(temporary.c_str(), path.c_str()) != 0) return fail("rename", errno, true);

    // The rename is only durable once the folder itself is synced. The new content is already
    // in place, so a failure here is reported but the write counts as done.
    const int folderFd = ops.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folderFd < 0 || ops.fsync(folderFd) != 0) {
        engine::console(std::string(what) + ": saved, but syncing the folder " + folder.string() +
                        " failed (" + reason(errno) + "); a power cut now could lose the change");
    }
    if (folderFd >= 0) ops.close(folderFd);
    return true;
}

namespace {

// Whether the process that made the temporary file `<prefix><pid>-<random>` is gone, so the
// file is left over from a write it never finished. A live writer's file is kept.
bool writerIsGone(std::string_view suffix) {
    const auto dash = suffix.find('-');
    pid_t pid = 0;
    // For "4211-a0b1c2d3" the dash is at 4 and the id parsed is 4211. Without a dash `find` gives
    // npos, which the min clamps to the length of the suffix.
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + std::min(dash, suffix.size()), pid);
    if (error != std::errc() || pid <= 0) return true;  // not one of ours: no writer to wait for
    if (pid == ::getpid()) return true;  // this process writes nothing while it opens a store
    // Signal 0 delivers nothing and only checks that the process exists. Any error but ESRCH, such
    // as EPERM, counts as alive, and so does an id reused by another process; the file then stays
    // until a later cleanup.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void removeStaleTemporaries(const std::filesystem::path& path, comm::FileOps& ops) {
    const std::filesystem::path folder = folderOf(path);
    const std::string prefix = temporaryPrefix(path);
    std::vector<std::string> names;
    // Cleanup is best effort: a folder that cannot be listed is passed over silently.
    if (!ops.listFolder(folder.c_str(), names)) return;
    for (const auto& name : names) {
        // The name must be longer than the prefix, so that a suffix is left to examine.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            writerIsGone(std::string_view(name).substr(prefix.size()))) {
            if (ops.unlink((folder / name).c_str()) != 0)
                engine::console(path.filename().string() + ": could not remove the stale temporary file " +
                                name + " (" + reason(errno) + ")");
        }
    }
}

}  // namespace ioUtils
