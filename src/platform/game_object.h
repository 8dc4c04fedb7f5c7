#pragma once

#include "platform/geometry.h"
#include "platform/object_handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Scene;

template <class T>
T* ComponentCast(Component* c); // component.h

/// Position, rotation about z and scale of an object relative to its parent.
struct LocalTransform {
    Vector3 position;
    float rotationDeg = 0;
    Vector3 scale{1, 1, 1};
};

/// A node of a scene or of a template: name, tag, layer, active flag, transform, children and
/// components. Objects are created through `Scene::CreateObject`, `CreateObject`, `CreateTemplate`
/// or `Instantiate`, and removed with `Destroy`; the owner (scene, parent or template store) frees them.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0; ///< 0..31

    bool CompareTag(std::string_view t) const { return tag == t; }

    // Activation

    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its parents are active. Hooks run only for such objects of the
    /// running scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object; components below that become active get Awake (first time) and OnEnable,
    /// those that become inactive get OnDisable and lose their timed sequences.
    void SetActive(bool active);

    // Hierarchy

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index`, or null when out of range.
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Creates a child at the end of the child list, in the same scene or template tree. In a running
    /// scene it wakes at once.
    GameObject* CreateChild(std::string childName);
    /// Moves the object under `newParent` (null: top level of its scene), at the end of the child list.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// Direct path lookup: "A/B" is the child B of the child A. Null when absent.
    GameObject* FindChild(std::string_view path) const;
    /// The first object named `name` anywhere below this one (depth first), or null.
    GameObject* FindDescendant(std::string_view name) const;
    /// Null for templates and for objects that were taken out of their scene.
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return isTemplate_; }

    // Transform. World values combine the parents' transforms (scale multiplies, rotation adds).

    const LocalTransform& local() const { return local_; }
    Vector3 GetLocalPosition() const { return local_.position; }
    void SetLocalPosition(Vector3 p) {
        local_.position = p;
        NoteMoved();
    }
    float GetLocalRotationDeg() const { return local_.rotationDeg; }
    void SetLocalRotationDeg(float deg) {
        local_.rotationDeg = deg;
        NoteMoved();
    }
    Vector3 GetLocalScale() const { return local_.scale; }
    void SetLocalScale(Vector3 s) {
        local_.scale = s;
        NoteMoved();
    }
    /// When this object's transform (or its parent) last changed, on a clock that ticks at every
    /// such change of any object; `TransformClock()` is the clock now. The physics world asks only
    /// colliders whose objects moved since it last looked.
    std::uint64_t transformStamp() const { return transformStamp_; }
    static std::uint64_t TransformClock() { return transformClock_; }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetRotationDeg() const;
    void SetRotationDeg(float worldDeg);
    /// The product of the scales from the top of the tree down to this object.
    Vector3 GetLossyScale() const;
    /// The object's x axis in the world (unit length).
    Vector2 Right() const;
    Vector2 Up() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Components

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    /// The first component of type T (or derived) on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<std::remove_const_t<T>>(c.get())) return t;
        return nullptr;
    }
    /// The first T on this object or below it (depth first); inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<std::remove_const_t<T>>(c.get())) out.push_back(t);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend struct GameObjectAccess; // the runtime's back door, defined in engine/

    void AttachComponent(std::unique_ptr<Component> component);
    void NoteMoved() { transformStamp_ = ++transformClock_; }

    static inline std::uint64_t transformClock_ = 0;

    LocalTransform local_;
    std::uint64_t transformStamp_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool isDestroyed_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace platform
