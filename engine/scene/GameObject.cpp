/*
 * Keeps the object tree and the lifecycle of its components in step. Parents, or the scene for
 * roots, own objects through unique pointers, so moving one means detaching it and handing the
 * pointer on. Activation is cached per object and pushed down the tree by RefreshActivation, which
 * has to run after anything it depends on changes. Changes to the tree's shape, order or
 * activation are also reported through LiveSetChanged.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LiveSetVersion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// "in/r/type0" splits into "in" and "r/type0". Both views point into `path`, and a path without a
// slash has an empty rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

// A root depends on its scene being awake, which keeps a whole tree inactive until then.
bool GameObject::ParentChainActive() const { return parent_ ? parent_->activeInHierarchy_ : scene_->awake_; }

// Returns early when nothing changed, without visiting the children, so their cached state must
// already agree with this object's. If a callback flips the activation back, the nested call has
// dealt with the components and this loop stops.
void GameObject::RefreshActivation() {
    const bool active = activeSelf_ && !dying_ && ParentChainActive();
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    LiveSetChanged();
    // Indexes, not iterators: a lifecycle call may add components or children.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        Component& component = *components_[i];
        if (active) {
            // GoLive skips disabled components before waking them, so waking is a separate step
            // here.
            component.WakeIfAsleep();
            component.GoLive();
        } else {
            component.GoDormant();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *scene_);
    GameObject& added = *child;
    added.parent_ = this;
    children_.push_back(std::move(child));
    LiveSetChanged();
    added.RefreshActivation();
    return added;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// The object must be in its sibling list. The caller receives ownership, and dropping the result
// destroys the whole subtree. Activation is left stale until the caller refreshes it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    LiveSetChanged();
    return owned;
}

// An index past the end appends. The scene pointer and activation are left to the caller.
void GameObject::AdoptInto(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    LiveSetChanged();
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

bool GameObject::AncestorQueued() const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p->destroyQueued_) return true;
    }
    return false;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Parenting into its own subtree would make the object own itself through a cycle.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        LogError("Scene: cannot put \"" + Path() + "\" under itself or its descendant \"" + parent->Path() +
                 "\"");
        return;
    }
    // Read while the old parent is still linked, since detaching clears it.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = DetachFromParent();
    if (parent) {
        // The whole subtree takes the new parent's scene; a null parent instead makes the object a
        // root of its current scene.
        MoveToScene(*parent->scene_);
        parent->AdoptInto(std::move(self), parent->children_.size());
    } else {
        scene_->roots_.push_back(std::move(self));
        LiveSetChanged();
    }

    if (keepWorld) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3(1.0f);
        // Divided per axis: a world scale of 2 under a parent scaled by 4 becomes a local 0.5.
        transform_.localScale = worldScale / parentScale;
    }
    // Comes last, so lifecycle callbacks see the final parent and transform.
    RefreshActivation();
}

std::size_t GameObject::siblingIndex() const {
    const auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const std::size_t from = siblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    auto first = siblings.begin();
    // Rotating shifts only the objects between the two places and keeps their order. Moving A from
    // 0 to 2 in A B C D gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    LiveSetChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

GameObject* GameObject::FindAmong(const std::vector<std::unique_ptr<GameObject>>& siblings,
                                  std::string_view path) {
    if (path.empty()) return nullptr;
    const auto [head, rest] = SplitFirst(path);
    // Several objects may share a name; the first whose subtree holds the rest of the path wins.
    for (const auto& candidate : siblings) {
        if (candidate->name_ != head) continue;
        if (rest.empty()) return candidate.get();
        if (GameObject* found = FindAmong(candidate->children_, rest)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const { return FindAmong(children_, path); }

GameObject& GameObject::Child(std::string_view path) const {
    if (GameObject* found = FindChild(path)) return *found;
    throw MissingObjectError(Path() + "/" + std::string(path));
}

void GameObject::Attach(Component& component) {
    // The owner must be set first, because both calls below read its activation.
    component.owner_ = this;
    component.WakeIfAsleep();
    component.GoLive();
}

void GameObject::PrepareDestroy() {
    destroyQueued_ = true;
    dying_ = true;
    // With `dying_` set, this turns the whole subtree dormant, so OnDisable precedes OnDestroy.
    RefreshActivation();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        component.destroyed_ = true;
        // A component that never woke gets no OnDestroy. This object's components get theirs
        // before its children's do, and nothing is freed here.
        if (component.awake_) component.OnDestroy();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PrepareDestroy();
}

}  // namespace engine
