/*
 * Adds textured quads to the renderer's triangle batch, cutting those that reach too far outside
 * the target. A quad that is aligned with the axes or lies within the enlarged target passes
 * unchanged; another is trimmed against the four sides in turn, with colours and texture
 * coordinates interpolated at the new corners. What remains is convex and is fanned into
 * triangles.
 */
#include "engine/render/triangle_clip.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr float uprightEpsilon = 1e-3f;

// Two patterns are tested because a quarter turn swaps which sides of the quad are horizontal.
bool upright(const std::array<SDL_Vertex, 4>& q) {
    auto same = [](float a, float b) { return std::abs(a - b) <= uprightEpsilon; };
    const bool rowsFirst = same(q[0].position.y, q[1].position.y) && same(q[1].position.x, q[2].position.x) &&
                           same(q[2].position.y, q[3].position.y) && same(q[3].position.x, q[0].position.x);
    const bool columnsFirst =
        same(q[0].position.x, q[1].position.x) && same(q[1].position.y, q[2].position.y) &&
        same(q[2].position.x, q[3].position.x) && same(q[3].position.y, q[0].position.y);
    return rowsFirst || columnsFirst;
}

// The bytes are promoted to int before subtracting, so a falling channel works as well: 20 to 10
// at 0.25 gives 17.5, rounded to 18.
Uint8 mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return {
        {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
        {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
         mix(a.color.a, b.color.a, t)},
        {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
         a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// One pass of Sutherland–Hodgman: keeps the side where `distance` is 0 or more.
std::vector<SDL_Vertex> cut(const std::vector<SDL_Vertex>& polygon,
                            const std::function<float(const SDL_Vertex&)>& distance) {
    std::vector<SDL_Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = distance(a), db = distance(b);
        if (da >= 0) kept.push_back(a);
        // The ends lie on opposite sides here, so the divisor cannot be zero. Distances of 3 and
        // −1 put the crossing at 3 / 4 = 0.75 of the way.
        if ((da >= 0) != (db >= 0)) kept.push_back(between(a, b, da / (da - db)));
    }
    return kept;
}

// Which edges of the box a point lies on, as bits.
int edgesOf(const SDL_FPoint& p, const Bounds& box) {
    auto on = [](float a, float b) { return std::abs(a - b) <= uprightEpsilon; };
    return (on(p.x, box.xMin) ? 1 : 0) | (on(p.x, box.xMax) ? 2 : 0) | (on(p.y, box.yMin) ? 4 : 0) |
           (on(p.y, box.yMax) ? 8 : 0);
}

}  // namespace

std::vector<SDL_Vertex> clipToBox(const std::vector<SDL_Vertex>& polygon, const Bounds& box) {
    std::vector<SDL_Vertex> out = polygon;
    out = cut(out, [&](const SDL_Vertex& v) { return v.position.x - box.xMin; });
    out = cut(out, [&](const SDL_Vertex& v) { return box.xMax - v.position.x; });
    out = cut(out, [&](const SDL_Vertex& v) { return v.position.y - box.yMin; });
    out = cut(out, [&](const SDL_Vertex& v) { return box.yMax - v.position.y; });
    // A corner between two neighbours on the same edge adds only a sliver of a triangle.
    for (bool dropped = true; dropped && out.size() > 3;) {
        dropped = false;
        // Removing a corner shifts the next one into its place, which this pass then steps over;
        // the outer loop repeats until a pass drops nothing.
        for (std::size_t i = 0; i < out.size() && out.size() > 3; ++i) {
            const SDL_Vertex& before = out[(i + out.size() - 1) % out.size()];
            const SDL_Vertex& after = out[(i + 1) % out.size()];
            // The three masks must share a bit, meaning one common edge; lying on different edges
            // is not enough to drop a corner.
            if (edgesOf(out[i].position, box) & edgesOf(before.position, box) &
                edgesOf(after.position, box)) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
    // A polygon wholly outside comes back empty, and so does one reduced to a point or a line.
    return out.size() >= 3 ? out : std::vector<SDL_Vertex>{};
}

void appendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                const std::array<SDL_Vertex, 4>& quad, const Bounds& target) {
    const Bounds grown = Bounds::of(target.xMin - triangleClipMargin, target.yMin - triangleClipMargin,
                                    target.xMax + triangleClipMargin, target.yMax + triangleClipMargin);
    bool within = true;
    for (const SDL_Vertex& corner : quad)
        within = within && grown.contains({corner.position.x, corner.position.y});
    const std::vector<SDL_Vertex> polygon =
        upright(quad) || within ? std::vector<SDL_Vertex>(quad.begin(), quad.end())
                                : clipToBox(std::vector<SDL_Vertex>(quad.begin(), quad.end()), grown);
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Clipping can add corners, so the fan follows the actual count: five corners give three
    // triangles, and an empty polygon adds no indices.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        for (int k : {0, i, i + 1}) indices.push_back(first + k);
}

}  // namespace engine
