#pragma once
// Signed distances to the simple shapes the UI's pictures are drawn from: negative inside, positive
// outside, in the units of the point. Shapes combine by min (union) and max (cut), and a picture
// turns a distance into coverage, which is what gives every edge its antialiasing without
// supersampling. Exact for single shapes; unions and cuts are exact outside only, which is all the
// one-pixel edge ramp needs.
#include <span>

#include "engine/math/Vector.h"

namespace engine::shape {

float Circle(Vec2 point, Vec2 centre, float radius);
// A band of `thickness` centred on the circle of `radius`.
float Ring(Vec2 point, Vec2 centre, float radius, float thickness);
// A box of half extents `halfSize` centred on `centre`, its corners rounded by `cornerRadius`.
float RoundedBox(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius);
// A stroke of `thickness` from `from` to `to` with round caps.
float Capsule(Vec2 point, Vec2 from, Vec2 to, float thickness);
// A closed polygon, any winding, convex or not.
float Polygon(Vec2 point, std::span<const Vec2> corners);

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Cut(float shape, float hole) { return shape > -hole ? shape : -hole; }

// The point turned by `degrees` counter-clockwise about `centre`.
Vec2 Rotated(Vec2 point, Vec2 centre, float degrees);

// How much of a pixel a shape covers, from its distance in pixels at the pixel's centre: a ramp
// one pixel wide across the edge.
float Coverage(float distanceInPixels);

}  // namespace engine::shape
