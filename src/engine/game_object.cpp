/*
 * Keeps the object tree and its transforms. A parent, or the scene for a root, holds its objects
 * through unique_ptr while the parent link is a plain pointer, so a move has to change owner and
 * link together. SetActive and SetParent first refresh the cached active flags, then run hooks
 * only if the object is live and its effective state flipped. World position, rotation and scale
 * are worked out on demand by walking up the parents; the world setters convert back to local
 * values and call NoteMoved.
 */
#include "platform/game_object.h"

#include "engine/access.h"
#include "engine/lifecycle.h"
#include "platform/component.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

// Components go first: their destructors may still look at the object (and its children).
GameObject::~GameObject() {
    components_.clear();
    children_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the refresh, so the test below can tell whether the effective state changed.
    // Under an inactive parent, a switch runs no hooks.
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    engine::RefreshActiveFlags(*this);
    if (!engine::IsLive(*this) || wasActive == activeInHierarchy_) return;
    if (activeInHierarchy_)
        engine::EnableTree(*this);
    else
        engine::DisableTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walking up from the new parent also catches newParent == this on the first step; without
    // this check the subtree would own itself in a cycle.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            LogError("scene", "SetParent: '" + name + "' cannot go under its own descendant '" + newParent->name + "'");
            return;
        }
    if (newParent && newParent->scene_ != scene_) {
        LogError("scene", "SetParent: '" + name + "' and '" + newParent->name + "' are not in the same scene");
        return;
    }
    // World values are read while the old parent is still linked; after the relink they would come
    // out in terms of the new one.
    Vector3 worldPos = GetPosition();
    float worldRot = GetRotationDeg();
    Vector3 worldScale = GetLossyScale();

    // Take ownership out of the old place.
    std::vector<std::unique_ptr<GameObject>>* from = nullptr;
    if (parent_)
        from = &parent_->children_;
    else if (scene_)
        from = &SceneAccess::roots(*scene_);
    std::unique_ptr<GameObject> self;
    if (from) {
        auto it = std::find_if(from->begin(), from->end(), [this](auto& p) { return p.get() == this; });
        if (it != from->end()) {
            self = std::move(*it);
            from->erase(it);
        }
    }
    if (!self) {
        LogError("scene", "SetParent: '" + name + "' has no owner to move from");
        return;
    }
    parent_ = newParent;
    NoteMoved();
    engine::NoteHierarchyChange();
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else if (scene_)
        SceneAccess::roots(*scene_).push_back(std::move(self));

    // The setters now see the new parent. Scale is divided per axis: world scale 6 under a parent
    // scale of 2 gives local 3, and a zero parent scale keeps the world value.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationDeg(worldRot);
        Vector3 ps = newParent ? newParent->GetLossyScale() : Vector3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        local_.scale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        NoteMoved();
    }
    bool wasActive = activeInHierarchy_;
    engine::RefreshActiveFlags(*this);
    if (engine::IsLive(*this) && wasActive != activeInHierarchy_) {
        if (activeInHierarchy_)
            engine::EnableTree(*this);
        else
            engine::DisableTree(*this);
    }
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto owned = std::make_unique<GameObject>(std::move(childName));
    GameObject* c = owned.get();
    c->parent_ = this;
    c->scene_ = scene_;
    c->isTemplate_ = isTemplate_;
    children_.push_back(std::move(owned));
    engine::RefreshActiveFlags(*c);
    engine::EnableTree(*c);
    return c;
}

// Takes one name per step: "Arm/Hand" finds Arm among the children, then Hand under it. The first
// namesake is taken, with no backtracking to a later one. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == step) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

// Depth first: a whole subtree is searched before the next sibling, so a deep match under the
// first child wins over the second child itself.
GameObject* GameObject::FindDescendant(std::string_view n) const {
    for (const auto& c : children_) {
        if (c->name == n) return c.get();
        if (GameObject* d = c->FindDescendant(n)) return d;
    }
    return nullptr;
}

// Transforms: scale, then rotation about z, then translation, then the parent's transform.

Vector3 GameObject::TransformPoint(Vector3 p) const {
    float rad = local_.rotationDeg * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x * local_.scale.x, y = p.y * local_.scale.y;
    Vector3 out{local_.position.x + x * c - y * s, local_.position.y + x * s + y * c,
                local_.position.z + p.z * local_.scale.z};
    return parent_ ? parent_->TransformPoint(out) : out;
}

// Undoes TransformPoint in reverse order: parent first, then translation, rotation, scale. With
// position (1, 0), rotation 90 and scale 2, point (1, 0) maps to (1, 2) and back to (1, 0). An
// axis with zero scale cannot be inverted and gives 0.
Vector3 GameObject::InverseTransformPoint(Vector3 w) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(w) : w;
    float rad = -local_.rotationDeg * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    float dx = p.x - local_.position.x, dy = p.y - local_.position.y;
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(dx * c - dy * s, local_.scale.x), safeDiv(dx * s + dy * c, local_.scale.y),
            safeDiv(p.z - local_.position.z, local_.scale.z)};
}

Vector3 GameObject::GetPosition() const { return parent_ ? parent_->TransformPoint(local_.position) : local_.position; }

void GameObject::SetPosition(Vector3 world) {
    local_.position = parent_ ? parent_->InverseTransformPoint(world) : world;
    NoteMoved();
}

float GameObject::GetRotationDeg() const {
    return parent_ ? parent_->GetRotationDeg() + local_.rotationDeg : local_.rotationDeg;
}

// A world angle of 90 under a parent at 30 stores 60. Angles are summed and subtracted without
// wrapping to 0..360.
void GameObject::SetRotationDeg(float worldDeg) {
    local_.rotationDeg = parent_ ? worldDeg - parent_->GetRotationDeg() : worldDeg;
    NoteMoved();
}

Vector3 GameObject::GetLossyScale() const {
    if (!parent_) return local_.scale;
    Vector3 p = parent_->GetLossyScale();
    return {p.x * local_.scale.x, p.y * local_.scale.y, p.z * local_.scale.z};
}

Vector2 GameObject::Right() const {
    float rad = GetRotationDeg() * kDegToRad;
    return {std::cos(rad), std::sin(rad)};
}

Vector2 GameObject::Up() const {
    float rad = GetRotationDeg() * kDegToRad;
    return {-std::sin(rad), std::cos(rad)};
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner must be set before EnableComponent, which reads it through gameObject(); c stays
    // valid after the move because only the pointer changes hands.
    ComponentAccess::owner(c) = this;
    components_.push_back(std::move(component));
    engine::NoteStructureChange();
    engine::EnableComponent(c);
}

} // namespace platform
