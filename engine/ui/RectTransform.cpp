/*
 * Turns anchors, pivot, size delta and the object's transform into a rectangle and a matrix to
 * canvas space. PlaceUnder does the work for one level. A lone query such as position() climbs
 * through placement() and PlaceParent to the root and back on each call, with nothing cached,
 * while a walk down the tree hands each parent's placement to PlaceInWalk and skips the climb.
 * Setters run the same sums backwards to find the anchored position or size delta.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Mat3 Translation(Vec2 offset) {
    Mat3 matrix(1.0f);
    matrix[2] = Vec3(offset, 1.0f);
    return matrix;
}

// Rotation about the screen axis, then scale: the two parts of a transform a UI element shows. Most
// elements are upright, and skip the trigonometry.
Mat3 RotationAndScale(const Quat& rotation, Vec2 scale) {
    float c = 1.0f;
    float s = 0.0f;
    if (rotation != kIdentityRotation) {
        // The angle is where the turned right axis points in the x-y plane; its z is dropped, so a
        // tilt out of the screen adds no foreshortening.
        const Vec3 right = rotation * kRight;
        const float radians = std::atan2(right.y, right.x);
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Mat3 matrix(1.0f);
    matrix[0] = Vec3(c * scale.x, s * scale.x, 0.0f);
    matrix[1] = Vec3(-s * scale.y, c * scale.y, 0.0f);
    return matrix;
}

Vec2 Apply(const Mat3& matrix, Vec2 point) { return Vec2(matrix * Vec3(point, 1.0f)); }

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// With equal anchors the span has no size, so the size delta is the whole size. In a parent from
// -100 to 100, anchors 0.25 and 0.75 span -50 to 50, and a size delta of 20 makes the element 120
// wide.
Rect RectTransform::AnchorSpan(const Rect* parentRect) const {
    if (!parentRect) return {};
    return {parentRect->min + anchorMin * parentRect->size(),
            parentRect->min + anchorMax * parentRect->size()};
}

Vec2 RectTransform::PivotIn(const Rect* parentRect) const {
    const Rect span = AnchorSpan(parentRect);
    return span.min + pivot * span.size() + anchoredPosition;
}

RectPlacement RectTransform::PlaceUnder(const RectPlacement* parent) const {
    const Rect* parentRect = parent ? &parent->rect : nullptr;
    const Vec2 size = AnchorSpan(parentRect).size() + sizeDelta;
    // Rotation and scale act first, about the pivot at the origin, and the result is then moved
    // into place; the other order would turn and scale the pivot's offset too.
    const Mat3 toParent = Translation(PivotIn(parentRect)) *
                          RotationAndScale(transform().localRotation, Vec2(transform().localScale));
    // The pivot is local zero: 120 wide with pivot 0.25 runs from -30 to 90.
    return {{-pivot * size, (Vec2(1.0f) - pivot) * size},
            parent ? parent->localToCanvas * toParent : toParent};
}

bool RectTransform::PlaceParent(RectPlacement& parent) const {
    const RectTransform* parentElement = parentRect();
    if (parentElement) parent = parentElement->placement();
    return parentElement != nullptr;
}

RectPlacement RectTransform::placement() const {
    RectPlacement parent;
    return PlaceUnder(PlaceParent(parent) ? &parent : nullptr);
}

Rect RectTransform::rect() const { return placement().rect; }

Mat3 RectTransform::localToCanvasMatrix() const { return placement().localToCanvas; }

Vec2 RectTransform::LocalToCanvas(Vec2 local) const { return Apply(localToCanvasMatrix(), local); }

Vec2 RectTransform::CanvasToLocal(Vec2 canvas) const {
    // Needs a non-zero scale on both axes all the way up, or the matrix has no inverse.
    return Apply(glm::inverse(localToCanvasMatrix()), canvas);
}

std::array<Vec2, 4> RectTransform::GetCanvasCorners() const {
    const Mat3 toCanvas = localToCanvasMatrix();
    const Rect local = rect();
    return {Apply(toCanvas, local.min), Apply(toCanvas, Vec2(local.max.x, local.min.y)),
            Apply(toCanvas, local.max), Apply(toCanvas, Vec2(local.min.x, local.max.y))};
}

Vec2 RectTransform::position() const { return LocalToCanvas(Vec2(0.0f)); }

void RectTransform::SetPosition(Vec2 canvas) {
    RectPlacement parent;  // at a root: the canvas's own space
    const bool hasParent = PlaceParent(parent);
    const Vec2 wanted = Apply(glm::inverse(parent.localToCanvas), canvas);
    // The anchored position is a plain term of PivotIn, so the difference can be added whatever
    // the anchors: a pivot at 30 wanted at 50 adds 20.
    anchoredPosition += wanted - PivotIn(hasParent ? &parent.rect : nullptr);
}

void RectTransform::SetParent(RectTransform* parent, bool keepWorld) {
    // Read before the parent changes, since afterwards it would be worked out under the new one.
    const Vec2 canvasPosition = position();
    // The object's own re-parenting keeps (or not) the scale and rotation the element shows.
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, keepWorld);
    if (keepWorld) SetPosition(canvasPosition);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectPlacement parent;
    // Negative when the anchors span more than is asked for: 80 in a span of 100 gives -20.
    sizeDelta[axis] = size - AnchorSpan(PlaceParent(parent) ? &parent.rect : nullptr).size()[axis];
}

const RectPlacement* PlaceInWalk(const GameObject& object, const RectPlacement* parent,
                                 RectPlacement& storage) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // parentRect() also looks just one level up, so walk and climb agree on what is a root.
    if (!rect) return nullptr;
    storage = rect->PlaceUnder(parent);
    return &storage;
}

}  // namespace engine
