/*
 * Copies a GameObject with its components and children, then places the copy in a scene. CopyTree
 * builds the whole tree first and records which copy stands for which original; Repointer then
 * uses that map to turn references inside the tree towards the copies. Only after this is the root
 * attached, positioned and enabled, so that the enabling step meets a complete tree.
 */
#include "engine/cloner.h"

#include "engine/access.h"
#include "engine/lifecycle.h"
#include "engine/runtime.h"
#include "platform/component.h"
#include "platform/log.h"

#include <unordered_map>

namespace engine {

using platform::Component;
using platform::ComponentAccess;
using platform::GameObject;
using platform::GameObjectAccess;

namespace {

using CopyMap = std::unordered_map<const platform::Object*, platform::Object*>;

std::unique_ptr<GameObject> CopyTree(const GameObject& from, platform::Scene* scene, CopyMap& map,
                                     std::vector<Component*>& copiedComponents) {
    auto copy = std::make_unique<GameObject>(from.name);
    copy->tag = from.tag;
    copy->layer = from.layer;
    GameObjectAccess::activeSelf(*copy) = from.activeSelf();
    GameObjectAccess::local(*copy) = from.local();
    GameObjectAccess::scene(*copy) = scene;
    map[&from] = copy.get();
    for (const auto& c : from.components()) {
        std::unique_ptr<Component> cc = c->Clone();
        ComponentAccess::owner(*cc) = copy.get();
        // The map and the list hold plain addresses, which stay valid because moving a unique_ptr
        // does not move the object it owns.
        map[c.get()] = cc.get();
        copiedComponents.push_back(cc.get());
        GameObjectAccess::components(*copy).push_back(std::move(cc));
    }
    for (const auto& child : from.children()) {
        auto childCopy = CopyTree(*child, scene, map, copiedComponents);
        GameObjectAccess::parent(*childCopy) = copy.get();
        GameObjectAccess::children(*copy).push_back(std::move(childCopy));
    }
    return copy;
}

// Re-points every reference that names an object of the copied tree to that object's copy.
class Repointer final : public platform::Fields {
public:
    explicit Repointer(const CopyMap& map) : map_(map) {}
    using Fields::Field;
    void Field(const char*, platform::RefBase& ref, int) override {
        platform::Object* target = ref.GetObject();
        if (!target) return;
        auto it = map_.find(target);
        // A target missing from the map lies outside the copied tree, so the copy goes on sharing
        // it with the original.
        if (it != map_.end()) ref.SetObject(it->second);
    }

private:
    const CopyMap& map_;
};

} // namespace

GameObject* InstantiateCopy(const GameObject& original, GameObject* parent, const platform::Vector3* worldPosition,
                            float rotationDeg) {
    platform::Scene* scene = Runtime::Current().sceneForNewObjects();
    // A parent's scene takes precedence, so the copy ends up in the same scene as its parent.
    if (parent) scene = parent->scene();
    if (!scene) {
        platform::LogError("scene", "Instantiate('" + original.name + "'): no scene to place it in");
        return nullptr;
    }
    CopyMap map;
    std::vector<Component*> copied;
    std::unique_ptr<GameObject> root = CopyTree(original, scene, map, copied);
    // This has to wait for the whole tree, as a component may refer to an object that is copied
    // after it.
    Repointer repoint(map);
    for (Component* c : copied) c->fields(repoint);

    GameObject* raw = root.get();
    // Attaching comes after copying, so a parent inside the original tree does not gain a child
    // while its children are being walked.
    GameObjectAccess::parent(*raw) = parent;
    if (parent)
        GameObjectAccess::children(*parent).push_back(std::move(root));
    else
        platform::SceneAccess::roots(*scene).push_back(std::move(root));
    // Without a position the copied local placement stays and rotationDeg is ignored. The parent
    // is already set when these setters run.
    if (worldPosition) {
        raw->SetPosition(*worldPosition);
        raw->SetRotationDeg(rotationDeg);
    }
    RefreshActiveFlags(*raw);
    EnableTree(*raw);
    return raw;
}

} // namespace engine
