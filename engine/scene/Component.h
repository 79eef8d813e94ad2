#pragma once
// Behaviour attached to a scene object. The engine calls the lifecycle operations below only while
// the object is active in the hierarchy and the component enabled (Awake once the object is first
// active). An object owns its components; everyone else holds plain pointers, valid for its life.
namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Cancels the component's scheduled calls and stops its routines.
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy: the frame loop calls it.
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneManager;

    // The lifecycle transitions, kept here so that every caller goes through the same rules.
    void WakeIfAsleep();
    void GoLive();
    void GoDormant();
    void StartIfNew();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
