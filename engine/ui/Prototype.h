#pragma once
// An element that can be copied, such as the first row of a list whose other rows are made from it
// at run time. It keeps the function that built its insides, so a copy is built afresh by the same
// function: its controls wired to its own children, never to the prototype's. A copy stands under
// its new parent as the prototype stands under its own (its RectTransform, scale, rotation, layer,
// tag and whether it is active are the prototype's as they are now) and is itself a prototype.
// What was changed in the prototype's insides since it was built (a text written) is not copied.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class Prototype : public Component {
public:
    // Builds an element's insides (its components and children) on the object it is given, which
    // already has its RectTransform when it is a UI element.
    using Build = std::function<void(GameObject&)>;

    explicit Prototype(Build build) : build_(std::move(build)) {}

    // A new last child of `parent`, named `name`, made as above. Its components wake once it is
    // whole, so their Awake finds all of it.
    GameObject& Instantiate(GameObject& parent, std::string name) const;

private:
    Build build_;
};

// Builds `object`'s insides with `build` and makes it a prototype of them.
Prototype& MakePrototype(GameObject& object, Prototype::Build build);

}  // namespace engine
