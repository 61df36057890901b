// Cutting turned quads to the render target before SDL draws them. SDL's software renderer reads
// outside the texture (and crashes) for a turned triangle that reaches far past its target, such
// as a camera blade larger than the masked picture it turns over; cut to the target grown by a
// small margin, the same pixels are drawn and nothing is read out of bounds.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/display/geometry.h"

namespace engine {

// How far past the target a turned triangle may reach before it is cut, in pixels.
inline constexpr float triangleClipMargin = 8;

// Appends `quad` (its corners in order around it) as triangles. An upright quad, or one that stays
// within the margin of `target`, goes whole; a turned one reaching further is cut to the target
// grown by the margin, and nothing is added when it lies wholly outside.
void appendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                const std::array<SDL_Vertex, 4>& quad, const Bounds& target);

// The convex polygon cut to `box`, texture points and colours interpolated along the cuts; corners
// lying on one edge of the box between two neighbours on that edge are dropped.
std::vector<SDL_Vertex> clipToBox(const std::vector<SDL_Vertex>& polygon, const Bounds& box);

}  // namespace engine
