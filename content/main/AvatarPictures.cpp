// The eleven avatars, painted by code: a head and shoulders on a disc of its own colour, each with
// its own skin, hair, hairstyle and shirt, in a flat, friendly style; the last, "Player", is a plain
// gold figure for anyone.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/main/MainSceneParts.h"
#include "content/ui/PicturePainter.h"
#include "engine/ui/sprites/ShapeDistance.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace shape = engine::shape;

constexpr int kPicturePixels = 224;

enum class Hair { Crop, Long, Bun, Quiff, Bald, Ponytail, Curls, None };

// The four colours are base tones, which the painting steps lighten or darken. The beard is off
// unless a row gives a sixth value. A row left out at the end of the table would still compile, as
// a black figure with Hair::Crop.
struct AvatarLook {
    Vec3 ground;
    Vec3 skin;
    Vec3 hair;
    Vec3 shirt;
    Hair style;
    bool beard = false;
};

// By avatar: Alice, Jack, Emily, David, Anna, James, Ashley, Will, Jennifer, Adam, Player.
constexpr std::array<AvatarLook, game::SharedConstants::TOTAL_AVATARS> kLooks{{
    {{0.91f, 0.36f, 0.42f}, {0.98f, 0.82f, 0.70f}, {0.96f, 0.78f, 0.36f}, {0.16f, 0.27f, 0.55f}, Hair::Long},
    {{0.20f, 0.55f, 0.86f}, {0.93f, 0.73f, 0.58f}, {0.32f, 0.20f, 0.12f}, {0.85f, 0.30f, 0.22f}, Hair::Quiff},
    {{0.55f, 0.40f, 0.85f}, {0.80f, 0.58f, 0.42f}, {0.16f, 0.10f, 0.08f}, {0.98f, 0.76f, 0.30f}, Hair::Bun},
    {{0.24f, 0.68f, 0.52f},
     {0.55f, 0.37f, 0.25f},
     {0.10f, 0.08f, 0.07f},
     {0.95f, 0.95f, 0.95f},
     Hair::Crop,
     true},
    {{0.98f, 0.62f, 0.26f},
     {0.98f, 0.84f, 0.74f},
     {0.62f, 0.24f, 0.12f},
     {0.22f, 0.55f, 0.42f},
     Hair::Ponytail},
    {{0.34f, 0.38f, 0.48f},
     {0.96f, 0.80f, 0.66f},
     {0.55f, 0.55f, 0.58f},
     {0.62f, 0.16f, 0.22f},
     Hair::Bald,
     true},
    {{0.18f, 0.72f, 0.78f}, {0.45f, 0.30f, 0.20f}, {0.08f, 0.06f, 0.06f}, {0.92f, 0.38f, 0.56f}, Hair::Curls},
    {{0.92f, 0.78f, 0.22f}, {0.88f, 0.66f, 0.50f}, {0.78f, 0.46f, 0.18f}, {0.18f, 0.22f, 0.34f}, Hair::Crop},
    {{0.80f, 0.30f, 0.66f}, {0.94f, 0.76f, 0.62f}, {0.28f, 0.16f, 0.10f}, {0.30f, 0.68f, 0.90f}, Hair::Long},
    {{0.40f, 0.62f, 0.28f},
     {0.72f, 0.50f, 0.34f},
     {0.20f, 0.14f, 0.10f},
     {0.96f, 0.60f, 0.20f},
     Hair::Quiff,
     true},
    {{0.12f, 0.20f, 0.33f}, {0.96f, 0.76f, 0.29f}, {0.96f, 0.76f, 0.29f}, {0.96f, 0.76f, 0.29f}, Hair::None},
}};

// Shading factors can lift a channel above 1, and nothing here clamps it.
Vec4 Opaque(Vec3 c) { return Vec4(c, 1.0f); }

// A signed distance, negative inside and zero on the edge, found by scaling the ellipse to a unit
// circle and back by the smaller radius. It is exact only for a circle: 0.08 above the top of a
// 0.34 by 0.40 ellipse it gives 0.2 × 0.34 = 0.068. Neither radius may be zero.
float Ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
    const Vec2 q = (p - centre) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

// The part of a shape above, or below, the line at height `line`.
float KeepAbove(float d, Vec2 p, float line) { return std::max(d, line - p.y); }
// Taking the larger distance keeps only what lies in both the shape and the half plane. With the
// line at -0.02, a point at y 0.10 gets at least 0.12 and so is outside, however deep in the shape
// it is.
float KeepBelow(float d, Vec2 p, float line) { return std::max(d, p.y - line); }

// The head reaches from y -0.32 to 0.48 and 0.34 to either side, on a disc of radius 1. Ears, eyes
// and hair are placed by plain numbers that suit these, so they have to be moved along with the
// head.
constexpr Vec2 kHeadCentre{0.0f, 0.08f};
constexpr Vec2 kHeadRadii{0.34f, 0.40f};

float Head(Vec2 p) { return Ellipse(p, kHeadCentre, kHeadRadii); }

// The hair that falls behind the head and shoulders.
void PaintHairBehind(PicturePainter& painter, const AvatarLook& look) {
    // Darkened to 85 per cent, so that hair behind the head stands back from the hair on top.
    const Vec4 hair = Opaque(look.hair * 0.85f);
    if (look.style == Hair::Long)
        painter.Paint(
            [](Vec2 p) {
                return shape::RoundedBox(p, {0.0f, -0.08f}, {0.43f, 0.46f}, 0.3f);
            },
            hair);
    if (look.style == Hair::Ponytail)
        painter.Paint([](Vec2 p) { return Ellipse(p, {0.40f, 0.06f}, {0.14f, 0.30f}); }, hair);
    // The bun keeps the full hair colour. It reaches down to y 0.39, below the head's top at 0.48,
    // so the head painted later covers its foot and the two join. Styles not named here have
    // nothing behind the head.
    if (look.style == Hair::Bun)
        painter.Paint([](Vec2 p) { return shape::Circle(p, {0.0f, 0.56f}, 0.17f); }, Opaque(look.hair));
}

// Goes before the face, so that the head overlaps the top of the neck.
void PaintBody(PicturePainter& painter, const AvatarLook& look) {
    painter.Paint(
        [](Vec2 p) {
            // The shoulders top out at y -0.40. The ellipse runs well beyond the disc at the
            // bottom, and the final clip cuts that off.
            return Ellipse(p, {0.0f, -1.02f}, {0.74f, 0.62f});
        },
        [look](Vec2 p) { return Opaque(look.shirt * (1.05f - 0.25f * (p.y + 1.0f))); });
    painter.Paint(
        [](Vec2 p) {
            return shape::RoundedBox(p, {0.0f, -0.36f}, {0.12f, 0.16f}, 0.06f);
        },
        Opaque(look.skin * 0.86f));
    // An open collar: a triangle pointing down, in the same shade as the neck so that the two read
    // as one. The shape refers to this local array, so it can be used only while this method runs.
    const Vec2 collar[] = {{-0.2f, -0.42f}, {0.2f, -0.42f}, {0.0f, -0.62f}};
    painter.Paint([&collar](Vec2 p) { return shape::Polygon(p, collar); }, Opaque(look.skin * 0.86f));
}

void PaintFace(PicturePainter& painter, const AvatarLook& look) {
    // The skin is lit from above: the factor is about 1.09 at the top of the head and 0.99 at the
    // chin.
    painter.Paint(Head,
                  [look](Vec2 p) { return Opaque(look.skin * (1.04f - 0.12f * (kHeadCentre.y - p.y))); });
    // Ears, just showing either side.
    for (float side : {-1.0f, 1.0f})
        painter.Paint(
            [side](Vec2 p) {
                // The side's sign mirrors the ear. Its centre is almost on the head's edge, so
                // about 0.055 of it sticks out.
                return Ellipse(p, {side * 0.335f, 0.04f}, {0.06f, 0.09f});
            },
            Opaque(look.skin * 0.95f));
    // The beard is the head's own outline cut off at y -0.02, so it follows the jaw exactly. It
    // must come before the mouth, which is then drawn in light skin instead of ink to show up
    // against it.
    if (look.beard) painter.Paint([](Vec2 p) { return KeepBelow(Head(p), p, -0.02f); }, Opaque(look.hair));
    const Vec4 ink{0.13f, 0.10f, 0.10f, 1.0f};
    for (float side : {-1.0f, 1.0f}) {
        painter.Paint([side](Vec2 p) { return Ellipse(p, {side * 0.13f, 0.08f}, {0.04f, 0.05f}); }, ink);
        painter.Paint(
            [side](Vec2 p) {
                return shape::Circle(p, {side * 0.22f, -0.05f}, 0.055f);
            },
            Vec4(0.95f, 0.45f, 0.45f, 0.35f));
    }
    // The smile: the lower part of a ring.
    painter.Paint(
        [](Vec2 p) {
            // Cutting the ring of radius 0.15 at y -0.09 leaves an arc reaching about 0.12 to
            // either side.
            return KeepBelow(shape::Ring(p, {0.0f, 0.0f}, 0.15f, 0.035f), p, -0.09f);
        },
        look.beard ? Opaque(look.skin * 1.1f) : ink);
}

// Painted over the finished face, so each shape has to stay clear of the eyes, whose tops are at y
// 0.13.
void PaintHairTop(PicturePainter& painter, const AvatarLook& look) {
    const Vec4 hair = Opaque(look.hair);
    switch (look.style) {
        case Hair::Crop:
        case Hair::Long:
        case Hair::Bun:
        case Hair::Ponytail:
            painter.Paint(
                [](Vec2 p) {
                    // The cap is a little wider than the head, 0.37 against 0.34, so no skin shows
                    // round it; the cut at 0.16 leaves the eyes free.
                    return KeepAbove(Ellipse(p, {0.0f, 0.14f}, {0.37f, 0.38f}), p, 0.16f);
                },
                hair);
            // A fringe swept to one side.
            painter.Paint([](Vec2 p) { return Ellipse(p, {-0.1f, 0.26f}, {0.28f, 0.12f}); }, hair);
            return;
        case Hair::Quiff:
            painter.Paint(
                [](Vec2 p) {
                    // Cut higher than the other caps, for more forehead under the raised tuft that
                    // follows.
                    return KeepAbove(Ellipse(p, {0.0f, 0.14f}, {0.37f, 0.38f}), p, 0.2f);
                },
                hair);
            painter.Paint([](Vec2 p) { return Ellipse(p, {0.06f, 0.44f}, {0.30f, 0.14f}); }, hair);
            return;
        case Hair::Curls:
            for (int i = 0; i < 9; ++i) {
                // Nine curls run over the head from 9 to 171 degrees; the middle one, i = 4, comes
                // to 90 degrees, right at the top.
                const float a = 3.14159f * (0.05f + 0.9f * static_cast<float>(i) / 8.0f);
                const Vec2 centre = kHeadCentre + Vec2(std::cos(a) * 0.36f, std::sin(a) * 0.40f);
                painter.Paint([centre](Vec2 p) { return shape::Circle(p, centre, 0.13f); }, hair);
            }
            return;
        case Hair::Bald:
            for (float side : {-1.0f, 1.0f})
                painter.Paint(
                    [side](Vec2 p) {
                        // Even the bald style keeps a patch of hair at each side, above the ears.
                        return Ellipse(p, {side * 0.31f, 0.14f}, {0.06f, 0.14f});
                    },
                    hair);
            return;
        // PaintAvatar does not come here for this style; the case keeps the switch complete.
        case Hair::None:
            return;
    }
}

// Paints from back to front, each step covering the ones before, so the order of the calls is the
// order of depth.
void PaintAvatar(PicturePainter& painter, const AvatarLook& look) {
    painter.Paint([](Vec2 p) { return shape::Circle(p, Vec2(0.0f), 1.0f); },
                  [look](Vec2 p) {
                      // The light comes from the upper left: the factor is 1.12 at (-0.3, 0.4) and
                      // falls to about 0.6 at the far edge of the disc, 1.5 away.
                      return Opaque(look.ground * (1.12f - 0.35f * glm::length(p - Vec2(-0.3f, 0.4f))));
                  });
    PaintHairBehind(painter, look);
    PaintBody(painter, look);
    if (look.style == Hair::None) {
        // A plain figure: the head stands apart from the shoulders by a band of the ground.
        painter.Paint([](Vec2 p) { return Ellipse(p, kHeadCentre, kHeadRadii + Vec2(0.06f)); },
                      Opaque(look.ground));
        // Smaller by 0.06 than the ground-coloured ellipse under it, whose rim is the gap that
        // shows.
        painter.Paint(Head, Opaque(look.skin));
    } else {
        PaintFace(painter, look);
        PaintHairTop(painter, look);
    }
    // A light rim round the disc.
    painter.Paint([](Vec2 p) { return shape::Ring(p, Vec2(0.0f), 0.975f, 0.05f); },
                  Vec4(1.0f, 1.0f, 1.0f, 0.35f));
    // Has to be last: it trims the shoulders and everything else to the disc, and a shape painted
    // after it would not be cut.
    painter.Clip([](Vec2 p) { return shape::Circle(p, Vec2(0.0f), 1.0f); });
}

}  // namespace

// A picture's index is its row in kLooks. The avatar screen takes names by index as well, so the
// table must keep the order of the names.
std::array<engine::Sprite, game::SharedConstants::TOTAL_AVATARS> AvatarPictures() {
    std::array<engine::Sprite, game::SharedConstants::TOTAL_AVATARS> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = PicturePainter::Painted(
            kPicturePixels, kPicturePixels,
            [look = kLooks[i]](PicturePainter& painter) { PaintAvatar(painter, look); });
    }
    return pictures;
}

}  // namespace content
