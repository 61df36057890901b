// A line a frame for finding slow frames: how long the frame took on the wall clock, split into
// time steps (timers, transitions, scene code) and drawing, the scene on screen, and what the
// draw cost (draw calls, offscreen pictures drawn into, picture textures made). Written as
// tab-separated columns, added to the file that TILWAN_FRAME_LOG names; off otherwise.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class FrameLog {
public:
    // The log the environment asks for, or none.
    static std::unique_ptr<FrameLog> fromEnvironment();
    explicit FrameLog(const std::filesystem::path& file);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void record(double stepMs, double drawMs, double totalMs, const std::string& scene,
                const Renderer::Stats& stats, std::size_t pictureBytes);

private:
    std::FILE* file_ = nullptr;
    long frame_ = 0;
};

}  // namespace engine
