/*
 * Appends JSON records to a file, first renaming it when the next record would pass the cap. The
 * size is read from disk each time, so no count has to be kept in step.
 */
#include "platform/json_lines_file.h"

#include <fstream>
#include <system_error>

#include "engine/base/console.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t capBytes)
    : path_(std::move(path)), capBytes_(capBytes) {}

std::filesystem::path JsonLinesFile::previousOf(const std::filesystem::path& path) {
    // += extends the file name itself, giving "analytics.jsonl.1"; the / operator would name a
    // child path.
    std::filesystem::path previous = path;
    previous += ".1";
    return previous;
}

void JsonLinesFile::rotateIfOver(const std::filesystem::path& path, std::size_t capBytes,
                                 std::size_t incomingBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file has nothing to move, and an empty one stays even if the record alone exceeds
    // the cap. Landing exactly on the cap is allowed.
    if (error || size == 0 || size + incomingBytes <= capBytes) return;
    std::filesystem::rename(path, previousOf(path), error);
    if (error) engine::console("telemetry: cannot move " + path.string() + " aside: " + error.message());
}

bool JsonLinesFile::append(const nlohmann::json& record) {
    // Texts that are not valid UTF-8 are written with replacement characters, never dropped.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    rotateIfOver(path_, capBytes_, line.size());
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    // Flushing before the state is read lets a failed write show in the result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace platform
