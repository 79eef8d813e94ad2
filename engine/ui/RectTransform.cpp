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

// Rotation about the screen axis, then scale: the two parts of a transform a UI element shows.
Mat3 RotationAndScale(float radians, Vec2 scale) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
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

// The span of the anchors in the parent's space, or nothing at a canvas's root.
Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect parentRect = parent->rect();
    return {parentRect.min + anchorMin * parentRect.size(), parentRect.min + anchorMax * parentRect.size()};
}

Rect RectTransform::rect() const {
    const Vec2 size = AnchorSpan().size() + sizeDelta;
    return {-pivot * size, (Vec2(1.0f) - pivot) * size};
}

Vec2 RectTransform::PivotInParent() const {
    const Rect span = AnchorSpan();
    return span.min + pivot * span.size() + anchoredPosition;
}

float RectTransform::screenRotationRadians() const {
    const Vec3 right = transform().localRotation * kRight;
    return std::atan2(right.y, right.x);
}

Mat3 RectTransform::localToParentMatrix() const {
    return Translation(PivotInParent()) *
           RotationAndScale(screenRotationRadians(), Vec2(transform().localScale));
}

Mat3 RectTransform::localToCanvasMatrix() const {
    // A root's parent space is the canvas's: the canvas keeps its own root at the origin, unturned.
    const RectTransform* parent = parentRect();
    return parent ? parent->localToCanvasMatrix() * localToParentMatrix() : localToParentMatrix();
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const { return Apply(localToCanvasMatrix(), local); }

Vec2 RectTransform::CanvasToLocal(Vec2 canvas) const {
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
    const RectTransform* parent = parentRect();
    const Vec2 wanted = parent ? parent->CanvasToLocal(canvas) : canvas;
    anchoredPosition += wanted - PivotInParent();
}

void RectTransform::SetParent(RectTransform* parent, bool keepWorld) {
    const Vec2 canvasPosition = position();
    // The object's own re-parenting keeps (or not) the scale and rotation the element shows.
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, keepWorld);
    if (keepWorld) SetPosition(canvasPosition);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    sizeDelta[axis] = size - AnchorSpan().size()[axis];
}

}  // namespace engine
