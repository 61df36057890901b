/*
 * Appends timings and draw counts to a text file, one line per record call. fromEnvironment gives
 * a log only when its file opened; the constructor adds the header, and record counts lines in
 * frame_.
 */
#include "engine/runtime/frame_log.h"

#include <cstdlib>

#include "engine/base/console.h"

namespace engine {

std::unique_ptr<FrameLog> FrameLog::fromEnvironment() {
    const char* file = std::getenv("TILWAN_FRAME_LOG");
    if (!file || !*file) return nullptr;
    auto log = std::make_unique<FrameLog>(file);
    if (!log->isOpen()) return nullptr;
    return log;
}

FrameLog::FrameLog(const std::filesystem::path& file) {
    // Runs one after another add to the same file, under one header.
    std::error_code error;
    // Asked before fopen, because append mode creates a missing file and the header would then
    // depend on size alone.
    const bool fresh = !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
    file_ = std::fopen(file.c_str(), "a");
    if (!file_) {
        console("frame log: cannot write " + file.string());
        return;
    }
    if (fresh)
        std::fputs("frame\tstep_ms\tdraw_ms\ttotal_ms\tscene\tdraw_calls\ttarget_switches\tpictures_made\tpicture_kib\n",
                   file_);
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::record(double stepMs, double drawMs, double totalMs, const std::string& scene,
                      const Renderer::Stats& stats, std::size_t pictureBytes) {
    if (!file_) return;
    // Numbering starts at 1 again in the next run. Bytes drop to whole KiB: 1535 gives 1.
    std::fprintf(file_, "%ld\t%.3f\t%.3f\t%.3f\t%s\t%d\t%d\t%d\t%zu\n", ++frame_, stepMs, drawMs, totalMs,
                 scene.empty() ? "-" : scene.c_str(), stats.drawCalls, stats.targetSwitches,
                 stats.picturesCreated, pictureBytes / 1024);
}

}  // namespace engine
