#pragma once

#include "platform/fields.h"
#include "platform/game_object.h"
#include "platform/object_handle.h"
#include "platform/task.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Collider2D;
struct Collision2D;

/// Declares the type name, the type's identity (for fast `GetComponent` of final types) and the copy
/// used by `Instantiate`. Put it first in every component class.
#define DORVEL_COMPONENT(Type)                                                                                         \
public:                                                                                                                \
    static const void* StaticTypeId() {                                                                                \
        static const char id = 0;                                                                                      \
        return &id;                                                                                                    \
    }                                                                                                                  \
    const void* TypeId() const override { return StaticTypeId(); }                                                     \
    const char* TypeName() const override { return #Type; }                                                            \
    std::unique_ptr<::platform::Component> Clone() const override { return std::make_unique<Type>(*this); }

/// Base of every component. The runtime calls the hooks only while the owning object is active in
/// hierarchy and lives in a running scene; templates never see a hook. Hooks never throw.
/// Frame order: see docs/runtime.md.
class Component : public Object {
public:
    Component() = default;
    /// Copies the described state; runtime state (owner, sequences, delayed calls, started) starts anew.
    Component(const Component& other);
    ~Component() override;

    virtual const char* TypeName() const = 0;
    /// The identity of the component's most derived type (see DORVEL_COMPONENT).
    virtual const void* TypeId() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Lists the members and operations of the component; see `Fields`.
    virtual void fields(Fields&) {}

    /// Components with `enabled` false get no Start, Update or FixedUpdate; renderers draw nothing,
    /// colliders leave the physics world before the next step.
    bool enabled = true;

    GameObject& gameObject() const { return *owner_; }
    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }

    /// Runs `task` at once up to its first wait; the runtime resumes it between frames.
    void StartCoroutine(Task task);
    void StopAllCoroutines();
    /// Calls `call` after `delaySec` of scaled time, unless the object is destroyed first.
    void Invoke(std::function<void()> call, float delaySec);
    /// Calls this component's operation `operation` (see `fields`) after `delaySec` of scaled time.
    void Invoke(const char* operation, float delaySec);
    void CancelInvoke();
    bool IsInvoking() const { return !invokes_.empty(); }

protected:
    friend struct ComponentAccess; // the runtime's back door, defined in engine/

    /// Once, when the object is first active in a running scene (creation, scene load or activation).
    virtual void Awake() {}
    /// Each time the object becomes active in hierarchy, right after Awake the first time.
    virtual void OnEnable() {}
    /// Once, before the component's first Update.
    virtual void Start() {}
    /// Every frame.
    virtual void Update() {}
    /// Every physics step (0.02 s of scaled time), before the step.
    virtual void FixedUpdate() {}
    /// Contacts, reported after the physics step in which they began, lasted or ended.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    /// Each time the object stops being active in hierarchy, and before OnDestroy.
    virtual void OnDisable() {}
    /// When the object is removed (end of frame of the Destroy, or scene unload), if it was awake.
    virtual void OnDestroy() {}
    /// `paused` true when the application goes to the background, false when it comes back.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    struct DelayedCall {
        double dueScaled;
        std::function<void()> call;
    };

    GameObject* owner_ = nullptr;
    bool isAwake_ = false;
    bool isEnableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool isStarted_ = false;
    std::vector<Task> tasks_;
    std::vector<DelayedCall> invokes_;
};

/// `c` as a T, or null. Final types compare identities (no string compares, as dynamic_cast may do);
/// others use dynamic_cast. Mark components `final` when nothing derives from them.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_final_v<T>)
        return c && c->TypeId() == T::StaticTypeId() ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

} // namespace platform
