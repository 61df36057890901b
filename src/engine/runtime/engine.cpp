/*
 * Builds the SDL output and the services around the stage, then repeats one cycle: input, web
 * answers, time step, drawing, presenting. frame() and frameWhenDue() share that cycle through
 * windowFrame() and differ in how they wait: the first sleeps in pace(), the second declines until
 * its time has come. Both move one deadline, nextFrameAt_, through scheduleNextFrame(). Game time
 * comes from the frame counter and not from the clock, so a late frame still moves the stage by
 * its nominal length. Input reaches the stage through the renderer's letterbox, which
 * setContentSize() must refresh whenever the output changes size.
 */
#include "engine/runtime/engine.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/sdl_audio.h"
#include "engine/base/console.h"
#ifdef __EMSCRIPTEN__
#include "engine/net/fetch_http.h"
#include "engine/runtime/browser_loop.h"
#include "engine/system/browser_url_opener.h"
#else
#include "engine/net/curl_http.h"
#endif

namespace engine {

// Owns the raw SDL handles. Either `surface` or `window` is set, depending on how create() draws,
// and `renderer` targets that one.
struct Engine::Platform {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the headless picture of the software renderer
    bool videoStarted = false;

    // The renderer goes before the surface or window it draws into, and the video subsystem last.
    // Handles not yet made are null, so this also cleans up when create() gives up halfway.
    ~Platform() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // In pixels, which on a high-DPI display can be more than the window's own units. Stays 0 by 0
    // when SDL cannot tell.
    std::pair<int, int> outputSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return {width, height};
    }
};

// Lets the stage ask about pictures without knowing the renderer or the preloader. It looks both
// up through the engine on each call, so it must not outlive the engine.
struct Engine::ImageSizes final : ImageInfo {
    explicit ImageSizes(Engine& engine) : engine(engine) {}
    std::optional<Size> imageSize(const std::string& path) override { return engine.renderer().imageSize(path); }
    // A headless run decodes only what it draws.
    void prefetch(const std::vector<std::string>& paths) override {
        if (engine.headless()) return;
        const auto [width, height] = engine.platform_->outputSize();
        // The output size is read anew on each call, so requests made after a resize carry the new
        // size.
        engine.preloader_->preload(paths, width, height);
    }
    Engine& engine;
};

namespace {

// The device's screen fitted into 90 % of the desktop's usable area, or its own size when
// that fits.
std::pair<int, int> windowFor(int width, int height) {
    SDL_Rect usable{0, 0, 0, 0};
    // An empty usable area would bring the scale down to 0, so the wanted size is kept when the
    // desktop's is unknown.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    // The tighter side decides, and 1.0 prevents enlarging. A 720 by 1280 screen on a usable area
    // of 1920 by 1000 gets min(1, 2.4, 0.703125), so the window becomes 506 by 900.
    const double scale = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

// Escape and the back key of a phone share one name, so the game handles both alike. Other keys
// get SDL's name in lower case ("Left" becomes "left"), and a key SDL has no name for gives an
// empty string.
std::string keyName(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key.sym);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the detour
    // through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Pictures and their textures are large blocks that come and go as scenes change. By default
// glibc raises its mapping threshold each time such a block is freed, after which later ones
// come from the heap and their pages stay with the process: resident memory then grows with
// every board played although the textures stay within their budget. A fixed threshold keeps
// every large block a mapping of its own, returned whole when freed.
void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Setting the threshold at all is what switches glibc's automatic raising off. It holds for
    // the whole process, so create() does this before it allocates anything.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

// Constructor and destructor are defined here because the header only declares Platform and
// ImageSizes, and unique_ptr needs the complete types to delete them.
Engine::Engine() = default;

Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const EngineOptions& options, std::string& error) {
    returnLargeBlocksWhenFreed();
    // The constructor is private, which rules out make_unique. Each early return below destroys
    // this half-built engine, and Platform's destructor releases what SDL had already given.
    std::unique_ptr<Engine> engine(new Engine());
    engine->folders_ = options.folders;
    engine->headless_ = options.headless;
    // Stays 0 in window mode, so advance() never blocks there waiting for the network.
    if (options.headless) engine->webWaitLeftMs_ = std::max(0, options.headlessWebWaitMs);
    // At least 1, because frameMs() and scheduleNextFrame() divide by it.
    engine->fps_ = std::max(1, options.fps);
    engine->platform_ = std::make_unique<Platform>();
    Platform& platform = *engine->platform_;
    const auto [width, height] =
        options.windowSize.value_or(std::pair{options.screenWidth, options.screenHeight});
    engine->preloader_ = std::make_unique<ImagePreloader>(options.folders.resources);
    // Started before the window exists, so the requested size is passed instead of the real output
    // size.
    if (!options.headless) engine->preloader_->preload(options.preloadImages, width, height);

    // Headless draws with the software renderer into a picture of its own and needs no video
    // driver at all, unless one is named (SDL_VIDEODRIVER=offscreen draws with OpenGL
    // through EGL into a hidden window).
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    if (options.headless && !(driver && *driver)) {
        platform.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failed surface also leaves the renderer null, so the one check below covers both
        // failures.
        platform.renderer = platform.surface ? SDL_CreateSoftwareRenderer(platform.surface) : nullptr;
        if (!platform.renderer) {
            error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display to open a window on (") + SDL_GetError() +
                    "); run with --headless to play without a window";
            return nullptr;
        }
        // Set only after the start succeeded, so the destructor stops only what was started here.
        platform.videoStarted = true;
        // With no display SDL settles for its offscreen driver, which would run the game in a
        // window nobody can see. Only an explicit SDL_VIDEODRIVER may ask for that.
        const std::string chosen = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // SDL picks its driver while starting, so this can only be checked afterwards.
        if (!options.headless && !(driver && *driver) && (chosen == "offscreen" || chosen == "dummy")) {
            error = "no display to open a window on; run with --headless to play without a window";
            return nullptr;
        }
        auto [windowWidth, windowHeight] =
            options.windowSize ? *options.windowSize : windowFor(width, height);
        // A hidden window is not fitted to the desktop: captures then have the requested size
        // whatever machine they run on.
        if (options.headless) std::tie(windowWidth, windowHeight) = std::pair{width, height};
        const Uint32 flags =
            options.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        platform.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight, flags);
        if (!platform.window) {
            error = std::string("cannot open a window (") + SDL_GetError() +
                    "); run with --headless to play without a window";
            return nullptr;
        }
        // Neither this renderer nor the fallback asks for vertical sync, so in a desktop window
        // pace() sets the frame rate.
        platform.renderer =
            SDL_CreateRenderer(platform.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!platform.renderer)
            platform.renderer = SDL_CreateRenderer(platform.window, -1, SDL_RENDERER_SOFTWARE);
        if (!platform.renderer) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return nullptr;
        }
    }

    const auto& folders = engine->folders_;
    engine->text_ = std::make_unique<TextLayout>(folders.resources / "res/fonts");
    // Keeps plain pointers to the text layout and the preloader, so both are made first. They are
    // also declared before renderer_ in the class and therefore outlive it.
    engine->renderer_ = std::make_unique<Renderer>(platform.renderer, folders.resources, engine->text_.get(),
                                                   engine->preloader_.get());
    engine->renderer_->setPictureBudget(options.pictureBudgetBytes);
    engine->audio_ = std::make_unique<SdlAudio>(
        folders.resources, options.headless ? SdlAudio::Output::silent : SdlAudio::Output::device);
#ifdef __EMSCRIPTEN__
    engine->http_ = std::make_unique<net::FetchHttp>();
    engine->urls_ = std::make_unique<BrowserUrlOpener>();
#else
    engine->http_ = std::make_unique<net::CurlHttp>();
    engine->urls_ = std::make_unique<SystemUrlOpener>();
#endif
    engine->imageSizes_ = std::make_unique<ImageSizes>(*engine);
    engine->stage_ = std::make_unique<Stage>();
    // The stage gets plain pointers to services the engine owns, so replacing one later means
    // telling the stage too, as setHttp() does.
    engine->stage_->setTextLayout(engine->text_.get());
    engine->stage_->setImageInfo(engine->imageSizes_.get());
    engine->stage_->setHttp(engine->http_.get());
    engine->alerts_ = std::make_unique<Alerts>(*engine->stage_);
    engine->frameLog_ = FrameLog::fromEnvironment();
    // Comes last because it needs platform, renderer and stage together. The stage's size is
    // unchanged by it; the point is to give the renderer its first letterbox.
    engine->setContentSize(engine->stage_->contentWidth(), engine->stage_->contentHeight());
    return engine;
}

// The assignment destroys the old client, so the stage must get the new pointer before it runs
// again.
void Engine::setHttp(std::unique_ptr<net::Http> http) {
    http_ = std::move(http);
    stage_->setHttp(http_.get());
}

// Stage and renderer must agree on the content size. A resize calls this with the size unchanged,
// just to read the new output size.
void Engine::setContentSize(float width, float height) {
    stage_->setContentSize(width, height);
    const auto [outputWidth, outputHeight] = platform_->outputSize();
    renderer_->setOutput(width, height, outputWidth, outputHeight);
}

void Engine::launch() { stage_->appEvent({AppEventType::launch}); }

// As each length is the difference of two rounded-down end times, rounding never adds up: after 30
// frames at 30 fps exactly 1000 ms have passed.
int Engine::frameMs() const {
    // Frame n ends at floor((n + 1) · 1000 / fps): at 30 fps the frames last 33, 33, 34 ms.
    return static_cast<int>((frames_ + 1) * 1000 / fps_ - frames_ * 1000 / fps_);
}

// Answers come before the time step, so what they change is already in place when the stage's
// timers run. The guard covers only the delivery and is gone before the stage advances.
void Engine::advance(std::int64_t ms) {
    {
        // Web answers land between steps like any other callback; removals they make wait.
        Stage::TreeGuard guard(*stage_);
        if (webWaitLeftMs_ > 0) awaitWebAnswers();
        http_->deliver();
    }
    stage_->advance(ms);
}

// Spends real time, not game time, from a budget shared by the whole run. With 500 ms left, a wait
// of 120 ms leaves 380 for later steps.
void Engine::awaitWebAnswers() {
    const auto start = std::chrono::steady_clock::now();
    // An answer's callback may start another request, which makes the client busy again, so the
    // loop goes on until nothing is under way.
    while (http_->busy()) {
        http_->deliver();
        if (!http_->busy()) break;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (waited >= webWaitLeftMs_) {
            // At 0, advance() skips the waiting for the rest of the run, so this message appears
            // once at most.
            webWaitLeftMs_ = 0;
            console("headless: stopped waiting for web answers; the run goes on without them");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    webWaitLeftMs_ = std::max<std::int64_t>(0, webWaitLeftMs_ - waited);
}

void Engine::frame() {
    // The length depends on frames_, so it is read before the counter moves on.
    const int ms = frameMs();
    ++frames_;
    frame(ms);
}

// Leaves frames_ alone, so an odd-length frame does not shift the rounding of later full ones. In
// a window it still takes one full frame's turn on the real clock, whatever `ms` is.
void Engine::frame(std::int64_t ms) {
    if (headless_ && !frameLog_) {
        advance(ms);
        return;
    }
    // Waits for this frame's turn first, so the first frame after start-up shows at once.
    if (!headless_) pace();
    windowFrame(ms);
}

void Engine::windowFrame(std::int64_t ms) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    // Events come before the step, so a tap takes effect in the frame that reads it. A quit seen
    // here still lets this frame finish.
    if (!headless_) pumpEvents();
    advance(ms);
    const std::uint64_t stepped = SDL_GetPerformanceCounter();
    // A headless run with the frame log draws every frame as a window would, to time it.
    draw();
    // Taken before presenting, so time spent there counts towards the whole frame but not towards
    // drawing.
    const std::uint64_t drawn = SDL_GetPerformanceCounter();
    if (!headless_) SDL_RenderPresent(platform_->renderer);
    if (frameLog_) {
        const double tickMs = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        const SceneManager& scenes = stage_->scenes();
        std::string scene = scenes.currentSceneName();
        // An open overlay is added to the scene's name: scene "a" under overlay "b" is logged as
        // "a+b".
        if (const std::string overlay = scenes.overlayName(); !overlay.empty()) scene += "+" + overlay;
        frameLog_->record(static_cast<double>(stepped - start) * tickMs, static_cast<double>(drawn - stepped) * tickMs,
                          static_cast<double>(SDL_GetPerformanceCounter() - start) * tickMs, scene,
                          renderer_->stats(), renderer_->pictureBytes());
    }
}

void Engine::run() {
#ifdef __EMSCRIPTEN__
    runInBrowser(*this);
#else
    while (!quitting_) frame();
#endif
}

bool Engine::frameWhenDue() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The browser calls back at the display's rate, and a call a few milliseconds early still
    // takes the frame: otherwise 30 frames a second on a 60 Hz display would now and then
    // wait a whole extra display refresh.
    const std::uint64_t early = SDL_GetPerformanceFrequency() / 250;
    // With the deadline 33 ms away a callback at 17 ms is refused, while one at 30 ms is inside
    // the 4 ms allowance and draws. The allowance is added to `now` because the deadline starts at
    // 0, and subtracting from that would wrap around.
    if (nextFrameAt_ > now + early) return false;
    scheduleNextFrame(now);
    const int ms = frameMs();
    ++frames_;
    windowFrame(ms);
    return true;
}

void Engine::draw() { renderer_->draw(stage_->root()); }

void Engine::pace() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    std::uint64_t now = SDL_GetPerformanceCounter();
    // Both values are unsigned, so the difference is only taken when the deadline lies ahead. A
    // late frame skips the sleep.
    if (nextFrameAt_ > now) {
        SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    scheduleNextFrame(now);
}

// At 30 fps the limit is four frames, about 133 ms. A frame 100 ms late keeps the old schedule and
// the next ones catch up; one 200 ms late starts a new schedule from `now`.
void Engine::scheduleNextFrame(std::uint64_t now) {
    const std::uint64_t frameTicks = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(fps_);
    // After a stall (a dragged window, a debugger, a hidden tab) pacing starts again instead of
    // racing.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + frameTicks * 4) nextFrameAt_ = now;
    // Counted from the previous deadline and not from `now`, so small delays do not slow the
    // average rate.
    nextFrameAt_ += frameTicks;
}

Point Engine::windowToContent(float x, float y) const {
    // Mouse positions come in window units; the output may have more pixels (high DPI).
    int windowWidth = 0, windowHeight = 0;
    if (platform_->window) SDL_GetWindowSize(platform_->window, &windowWidth, &windowHeight);
    const auto [outputWidth, outputHeight] = platform_->outputSize();
    // A window 360 units wide with 720 pixels of output gives 2, so x = 100 becomes pixel 200
    // before the letterbox is undone. Without a window the factor is 1 and the point is taken as
    // pixels.
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    const float sy = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1;
    return renderer_->letterbox().toContent({x * sx, y * sy});
}

// Undoes windowToContent() in reverse order: letterbox first, then pixels to window units. The
// browser page's scale is the distance between two points converted here.
Point Engine::contentToWindow(float x, float y) const {
    int windowWidth = 0, windowHeight = 0;
    if (platform_->window) SDL_GetWindowSize(platform_->window, &windowWidth, &windowHeight);
    const auto [outputWidth, outputHeight] = platform_->outputSize();
    const Point pixel = renderer_->letterbox().toPixels().apply(Point{x, y});
    // A zero output would divide by zero and a zero window would collapse every point to 0, so
    // either one gives a factor of 1.
    const float sx = outputWidth > 0 && windowWidth > 0 ? static_cast<float>(windowWidth) / outputWidth : 1;
    const float sy = outputHeight > 0 && windowHeight > 0 ? static_cast<float>(windowHeight) / outputHeight : 1;
    return {pixel.x * sx, pixel.y * sy};
}

void Engine::touch(TouchPhase phase, float x, float y, int id) {
    const Point point = windowToContent(x, y);
    stage_->touch({phase, point.x, point.y, id});
}

void Engine::suspendOrResume(bool suspend) {
    if (suspend == suspended_) return;
    // Recorded before the stage hears of it, so a repeated call made while it handles the event is
    // dropped.
    suspended_ = suspend;
    stage_->appEvent({suspend ? AppEventType::suspend : AppEventType::resume});
}

void Engine::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id. They arrive as finger
                // events too, so taking both would count each touch twice.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                touch(TouchPhase::began, static_cast<float>(event.button.x),
                      static_cast<float>(event.button.y), 0);
                break;
            case SDL_MOUSEMOTION:
                // Movement with no button held is not a touch, so hovering never reaches the
                // stage.
                if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                touch(TouchPhase::moved, static_cast<float>(event.motion.x),
                      static_cast<float>(event.motion.y), 0);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a known press is dropped, such as one that follows a touch
                // cancelled by lost focus.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                touch(TouchPhase::ended, static_cast<float>(event.button.x),
                      static_cast<float>(event.button.y), 0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                                         : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                                      : TouchPhase::moved;
                // Finger positions are fractions of the output; the mouse keeps id 0.
                const auto [outputWidth, outputHeight] = platform_->outputSize();
                const Point point = renderer_->letterbox().toContent(
                    {event.tfinger.x * outputWidth, event.tfinger.y * outputHeight});
                // SDL's finger ids are 64 bits wide, so the remainder makes them fit an int, and
                // adding 1 keeps finger 0 apart from the mouse.
                stage_->touch(
                    {phase, point.x, point.y, static_cast<int>(event.tfinger.fingerId % 1000000) + 1});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL repeat the press; the stage gets only the first.
                if (event.key.repeat) break;
                stage_->key({keyName(event.key.keysym),
                             event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up,
                             (event.key.keysym.mod & KMOD_SHIFT) != 0});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) suspendOrResume(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) suspendOrResume(false);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    setContentSize(stage_->contentWidth(), stage_->contentHeight());
                // The button may be released where this window cannot see it, so the touch is
                // cancelled now instead of staying down.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                    mouseDown_ = false;
                    stage_->touch({TouchPhase::cancelled, 0, 0, 0});
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                suspendOrResume(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                suspendOrResume(false);
                break;
            default:
                break;
        }
    }
}

std::optional<RgbaImage> Engine::captureScreen() {
    // Drawn afresh because a plain headless frame draws nothing, and a window's back buffer is not
    // dependable after presenting. Time does not move.
    draw();
    return renderer_->readOutput();
}

std::optional<RgbaImage> Engine::capture(const DisplayObject& object) { return renderer_->capture(object); }

namespace {

bool save(const std::optional<RgbaImage>& image, const std::filesystem::path& file) {
    // This reason stands when there is no image, as writePng is then not called.
    std::string error = "nothing to capture";
    if (image && writePng(file, *image, &error)) return true;
    console("capture: " + file.string() + " " + error);
    return false;
}

}  // namespace

bool Engine::captureScreen(const std::filesystem::path& file) { return save(captureScreen(), file); }

bool Engine::capture(const DisplayObject& object, const std::filesystem::path& file) {
    return save(capture(object), file);
}

}  // namespace engine
