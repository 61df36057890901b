// An owned SDL texture, and one made from decoded pixels (blended, sampled linearly).
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/png_io.h"

namespace engine {

// Release a Texture before its renderer is destroyed, because SDL_DestroyRenderer also frees the
// textures made with it.
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Gives null when SDL cannot create the texture, for example when a side is zero or exceeds the
// renderer's limit.
inline Texture makeTexture(SDL_Renderer* renderer, const RgbaImage& image) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                      image.height));
    if (!texture) return nullptr;
    // The pitch assumes rows without padding: 100 RGBA pixels take 400 bytes.
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
