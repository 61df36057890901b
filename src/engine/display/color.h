// An RGBA colour with channels from 0 to 1, as fills, strokes, text colours and image tints use.
#pragma once

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
