#pragma once
// A component that wants to know when a camera is about to draw its object's mesh renderer, and is
// free to render another camera right then: how a planar reflection is made for each view.
namespace engine {

class Camera;

class WillRenderObjectListener {
public:
    // Called once per camera and frame, before that camera draws anything, while the component is
    // enabled on an active object.
    virtual void OnWillRenderObject(Camera& camera) = 0;

protected:
    ~WillRenderObjectListener() = default;
};

}  // namespace engine
