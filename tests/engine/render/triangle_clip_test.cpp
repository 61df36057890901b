#include "engine/render/triangle_clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A square of side 2 × half around (cx, cy), turned by `degrees`, texture 0..1 across it.
std::array<SDL_Vertex, 4> square(float cx, float cy, float half, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<SDL_Vertex, 4> quad{};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * half, y = corners[i][1] * half;
        quad[i] = {{cx + x * c - y * s, cy + x * s + y * c},
                   {255, 255, 255, 255},
                   {(corners[i][0] + 1) / 2, (corners[i][1] + 1) / 2}};
    }
    return quad;
}

TEST(TriangleClip, OnlyTurnedQuadsReachingPastTheMarginAreCut) {
    const Bounds target = Bounds::of(0, 0, 400, 400);
    constexpr float m = triangleClipMargin + 0.01f;  // the cut's corners up to rounding
    const Bounds grown = Bounds::of(-m, -m, 400 + m, 400 + m);
    enum class Drawn { whole, nothing, cut };
    struct Case {
        const char* what;
        std::array<SDL_Vertex, 4> quad;
        Drawn drawn;
    } cases[] = {
        {"inside", square(200, 200, 100, 30), Drawn::whole},
        {"within the margin", square(200, 200, 205, 0.5f), Drawn::whole},
        {"upright and far larger", square(200, 200, 2000, 0), Drawn::whole},
        {"turned a quarter: upright again", square(200, 200, 2000, 90), Drawn::whole},
        {"turned and wholly outside", square(2000, 2000, 100, 30), Drawn::nothing},
        {"turned and covering", square(200, 200, 2000, 30), Drawn::cut},
        {"turned across an edge", square(0, 200, 100, 30), Drawn::cut},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        appendQuad(vertices, indices, c.quad, target);
        switch (c.drawn) {
            case Drawn::whole:
                EXPECT_EQ(vertices.size(), 4u) << c.what;
                break;
            case Drawn::nothing:
                EXPECT_TRUE(vertices.empty()) << c.what;
                break;
            case Drawn::cut:
                EXPECT_GE(vertices.size(), 3u) << c.what;
                for (const SDL_Vertex& v : vertices)
                    EXPECT_TRUE(grown.contains({v.position.x, v.position.y})) << c.what;
                break;
        }
        EXPECT_EQ(indices.size(), vertices.size() < 3 ? 0 : 3 * (vertices.size() - 2)) << c.what;
    }
    // Covering the target, the cut is the grown target itself: four corners, no slivers.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    appendQuad(vertices, indices, square(200, 200, 2000, 30), target);
    ASSERT_EQ(vertices.size(), 4u);
    for (const SDL_Vertex& v : vertices) {
        EXPECT_NEAR(std::abs(v.position.x - 200), 208, 0.01f);
        EXPECT_NEAR(std::abs(v.position.y - 200), 208, 0.01f);
    }
}

TEST(TriangleClip, TexturePointsFollowTheCut) {
    // A square from x -100 to 100 with its texture 0..1 across, cut at x = 0: the new corners
    // read the middle of the texture, so the part drawn shows the same pixels as before.
    std::array<SDL_Vertex, 4> quad = square(0, 50, 100, 0);
    const std::vector<SDL_Vertex> cut = clipToBox({quad.begin(), quad.end()}, Bounds::of(0, 0, 400, 400));
    ASSERT_EQ(cut.size(), 4u);
    for (const SDL_Vertex& v : cut) {
        EXPECT_NEAR(v.tex_coord.x, v.position.x / 200 + 0.5f, 1e-4f);
        EXPECT_NEAR(v.tex_coord.y, (v.position.y + 50) / 200, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
