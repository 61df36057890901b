// Outlines of the filled shapes, as polygons in local units for the renderer to triangulate.
#pragma once

#include <vector>

#include "engine/display/geometry.h"

namespace engine {

// The outline of a box with rounded corners, clockwise from the top-left corner's arc. The
// radius is clamped to half the shorter side; `segments` points per corner (1 gives the four
// corners), so two outlines with the same count pair up point by point whatever their radii.
// A convex polygon: its centre sees every edge.
std::vector<Point> roundedRectOutline(const Bounds& box, float radius, int segments);

// Points per corner arc so that an arc of `pixelRadius` looks round without wasting triangles.
int arcSegments(float pixelRadius);

}  // namespace engine
