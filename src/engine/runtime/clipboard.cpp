/*
 * Hands text to SDL's clipboard, which belongs to the video subsystem, so a run without video is
 * turned away first.
 */
#include "engine/runtime/clipboard.h"

#include <SDL.h>

namespace engine {

bool copyToClipboard(const std::string& text, std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        error = "no video driver, so no clipboard";
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
