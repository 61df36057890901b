/*
 * Maps clue kinds to and from their bank names, and finds the kind of a record by building a
 * short-lived Clue and putting questions to it. The Clue needs a store, so kindOf gives it one
 * whose file operations report failure.
 */
#include "content/clue_kind.h"

#include <cerrno>
#include <memory>

#include "model/clue.h"
#include "storage/comm_datasaver.h"

namespace content {
namespace {

// Indexed by the enum's value, so the order must match ClueKind: doubled is value 4 and gives
// "double".
constexpr std::array<std::string_view, 10> kNames{"text",     "split", "picture", "camera", "double",
                                                  "equation", "flag",  "map",     "shadow", "zoom"};

// A store with no file behind it: a clue built only to be asked what it is reads no saved state
// and never writes one.
class NoFiles : public comm::FileOps {
public:
    int open(const char*, int, mode_t) override { return fail(); }
    ssize_t read(int, void*, size_t) override { return fail(); }
    int fstat(int, struct stat*) override { return fail(); }
    ssize_t write(int, const void*, size_t) override { return fail(); }
    int fsync(int) override { return fail(); }
    int close(int) override { return fail(); }
    int rename(const char*, const char*) override { return fail(); }
    int unlink(const char*) override { return fail(); }
    bool listFolder(const char*, std::vector<std::string>&) override { return false; }

private:
    // ENOENT makes each failed call look like a missing file.
    static int fail() {
        errno = ENOENT;
        return -1;
    }
};

}  // namespace

std::string_view kindName(ClueKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::optional<ClueKind> kindNamed(std::string_view name) {
    for (const ClueKind kind : kAllKinds) {
        if (kindName(kind) == name) return kind;
    }
    return std::nullopt;
}

bool isPictureKind(ClueKind kind) { return kind != ClueKind::text && kind != ClueKind::split; }

ClueKind kindOf(const ClueRecord& record) {
    comm::DataSaver noStore("", "clue_kind", false, std::make_unique<NoFiles>());
    const Clue clue("", record, noStore);
    // Text clues are settled first; the picture tests below run in order and the first that
    // answers yes decides, so moving one can change the kind of a clue that passes two.
    if (!clue.isImage()) return clue.isSplit() ? ClueKind::split : ClueKind::text;
    if (clue.isCam()) return ClueKind::camera;
    if (clue.isEqu()) return ClueKind::equation;
    if (clue.isDoubled()) return ClueKind::doubled;
    if (clue.isMap()) return ClueKind::map;
    if (clue.isFlag()) return ClueKind::flag;
    if (clue.isThel()) return ClueKind::shadow;
    if (clue.isZoom()) return ClueKind::zoom;
    return ClueKind::picture;
}

}  // namespace content
