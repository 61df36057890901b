// A store's file holds any bytes: opening it must give a map or an empty store with a line,
// and whatever it gives must write back out.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/base/console.h"
#include "storage/comm_datasaver.h"
#include "storage/json_values.h"

namespace {

// The store's file, served from memory: the fuzzer's bytes are the whole file.
class MemoryFile : public comm::FileOps {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
    int open(const char*, int flags, mode_t) override {
        if (flags & O_CREAT) return fail();
        offset_ = 0;
        return 3;
    }
    ssize_t read(int, void* buffer, size_t size) override {
        const size_t n = std::min(size, bytes_.size() - offset_);
        std::memcpy(buffer, bytes_.data() + offset_, n);
        offset_ += n;
        return ssize_t(n);
    }
    int fstat(int, struct stat* info) override {
        *info = {};
        info->st_mode = S_IFREG | 0600;
        info->st_size = off_t(bytes_.size());
        return 0;
    }
    ssize_t write(int, const void*, size_t) override { return fail(); }
    int fsync(int) override { return 0; }
    int close(int) override { return 0; }
    int rename(const char*, const char*) override { return 0; }
    int unlink(const char*) override { return 0; }
    bool listFolder(const char*, std::vector<std::string>&) override { return true; }

private:
    static int fail() {
        errno = EROFS;
        return -1;
    }
    std::string bytes_;
    size_t offset_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ConsoleCapture quiet;
    comm::DataSaver store("/nonexistent", "settings", false,
                          std::make_unique<MemoryFile>(std::string(reinterpret_cast<const char*>(data), size)));
    for (const comm::Key& key : store.keys()) (void)key.number();
    (void)comm::encodeJson(store.data());
    return 0;
}
