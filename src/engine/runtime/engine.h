// The one object that runs the game on a platform: the SDL window (or an offscreen picture
// when headless), the stage with its clock, the renderer, text, audio, web client, folders,
// URL opening and alerts. It steps time one frame at a time at a fixed rate, so a window run
// and a headless run see the same clock; headless only runs as fast as the machine goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/net/http.h"
#include "engine/render/image_preloader.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/runtime/frame_log.h"
#include "engine/runtime/screen_capture.h"
#include "engine/scene/stage.h"
#include "engine/system/alert.h"
#include "engine/system/folders.h"
#include "engine/system/url_opener.h"
#include "engine/text/text_layout.h"

namespace engine {

struct EngineOptions {
    bool headless = false;
    // The emulated device's screen in pixels: the window is made of this shape, fitted to the
    // desktop, and a headless run draws at this size.
    int screenWidth = 720;
    int screenHeight = 1280;
    // Overrides the window's (or the headless picture's) size in pixels.
    std::optional<std::pair<int, int>> windowSize;
    int fps = 30;
    std::string title = "Tilwan";
    Folders folders;
    // Pictures the first frame shows, decoded on worker threads while the window opens (and
    // shrunk to the window). A headless run only decodes what it draws.
    std::vector<std::string> preloadImages;
    // The most that picture textures may take while others wait to be drawn again.
    std::size_t pictureBudgetBytes = PictureCache::defaultBudgetBytes;
    // A headless run whose time races ahead of the real network: before each step it waits for
    // the web requests under way to be answered, up to this much real time over the whole run,
    // so that a loopback server's answer lands on the same frame every time. 0 waits for none.
    int headlessWebWaitMs = 0;
};

class Engine final : public ScreenCapture {
public:
    // Without a display in window mode this gives null and `error` says so (and points to
    // --headless). Headless needs no display and no sound device.
    static std::unique_ptr<Engine> create(const EngineOptions& options, std::string& error);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Stage& stage() { return *stage_; }
    TextLayout& text() { return *text_; }
    Audio& audio() { return *audio_; }
    // For tests and tools: sounds go to `audio` from now on.
    void setAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
    net::Http& http() { return *http_; }
    // For tests and deterministic runs: the web client from now on. Set it before building what
    // fetches (the app's modules keep the client they were given).
    void setHttp(std::unique_ptr<net::Http> http);
    UrlOpener& urls() { return *urls_; }
    void setUrlOpener(std::unique_ptr<UrlOpener> opener) { urls_ = std::move(opener); }
    Alerts& alerts() { return *alerts_; }
    Renderer& renderer() { return *renderer_; }
    const Folders& folders() const { return folders_; }
    bool headless() const { return headless_; }

    // The logical surface (content units), letterboxed into the output.
    void setContentSize(float width, float height);

    // App events as the platform sends them. A suspend while suspended (or a resume while in
    // the foreground) is dropped, as minimising and backgrounding may both report one.
    void launch();
    void suspend() { suspendOrResume(true); }
    void resume() { suspendOrResume(false); }

    // One frame: paced to the real clock, the window's events, then time moves by one frame
    // (1000 / fps ms, spread so that fps frames make exactly one second), then the window is
    // drawn and presented. Headless: only the time step, at once (and the drawing when the
    // frame log is on, see FrameLog).
    void frame();
    // A frame of exactly ms (a script's wait that ends between two frames).
    void frame(std::int64_t ms);
    int frameMs() const;  // the length of the next full frame
    // Moves time by exactly ms: the stage's timers and transitions and the web answers.
    void advance(std::int64_t ms);
    // Runs frames until quit() (window mode's main loop). In a browser it hands the loop to the
    // browser, which calls back for each frame it draws, and does not return.
    void run();
    // A host that calls back on its own schedule (a browser's animation frames, where waiting
    // is not allowed): one frame when its time has come on the real clock, else nothing.
    bool frameWhenDue();

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // The screen as it is now, or one object alone; written as PNG. False with a console line
    // naming the file when it could not be written.
    std::optional<RgbaImage> captureScreen();
    std::optional<RgbaImage> capture(const DisplayObject& object);
    bool captureScreen(const std::filesystem::path& file) override;
    bool capture(const DisplayObject& object, const std::filesystem::path& file) override;

    // Content coordinates of a point in the window (mouse and touch events), and back.
    Point windowToContent(float x, float y) const;
    Point contentToWindow(float x, float y) const;

private:
    Engine();
    struct Platform;
    void pumpEvents();
    void draw();
    void pace();
    void scheduleNextFrame(std::uint64_t now);
    void windowFrame(std::int64_t ms);
    void touch(TouchPhase phase, float x, float y, int id);
    void suspendOrResume(bool suspend);
    void awaitWebAnswers();

    std::unique_ptr<Platform> platform_;  // SDL window, renderer and surface
    Folders folders_;
    bool headless_ = false;
    std::int64_t webWaitLeftMs_ = 0;  // headless: real time still to spend waiting for answers
    int fps_ = 30;
    std::int64_t frames_ = 0;
    bool quitting_ = false;
    bool suspended_ = false;
    bool mouseDown_ = false;
    std::uint64_t nextFrameAt_ = 0;  // performance-counter ticks

    // Members go in reverse order: the stage, its scenes and their objects go before the
    // services they may call while going away, the renderer before the window it draws in.
    std::unique_ptr<ImagePreloader> preloader_;
    std::unique_ptr<TextLayout> text_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<net::Http> http_;
    std::unique_ptr<UrlOpener> urls_;
    struct ImageSizes;
    std::unique_ptr<ImageSizes> imageSizes_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Alerts> alerts_;
    std::unique_ptr<FrameLog> frameLog_;  // TILWAN_FRAME_LOG
};

}  // namespace engine
