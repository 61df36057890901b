// Loaded into a program with LD_PRELOAD, ends it right after its first presented frame, so a
// start-up timer sees the game and the bare SDL program stop at the same point.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    _exit(0);
}
