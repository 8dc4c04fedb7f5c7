/*
 * Finds and creates objects in a scene's tree and connects the platform's free scene and object
 * functions to the engine. Lookups go depth first from the scene's roots and pass over inactive
 * branches. A scene owns its top-level objects and each object owns its children, so the raw
 * pointers returned here carry no ownership. Functions that go through Runtime::Current() need a
 * live runtime, since that call stops the program without one.
 */
#include "platform/scene.h"

#include "engine/access.h"
#include "engine/cloner.h"
#include "engine/lifecycle.h"
#include "engine/runtime.h"
#include "platform/log.h"

namespace platform {
namespace {

// An inactive object hides its whole subtree. A parent is tested before its descendants, and those
// before the next sibling: with roots A (holding a child X) and X, the nested X is returned.
GameObject* FindActive(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (const auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (o->name == name) return o.get();
        if (GameObject* d = FindActive(o->children(), name)) return d;
    }
    return nullptr;
}

GameObject* FindActiveTag(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag) {
    for (const auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (o->tag == tag) return o.get();
        if (GameObject* d = FindActiveTag(o->children(), tag)) return d;
    }
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Children before parents is not needed: each object frees its own subtree.
    roots_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* o = owned.get();
    // The scene and parent links are set before RefreshActiveFlags runs, so the object is already
    // in its place in the tree by then. Moving `owned` into a list leaves `o` valid.
    GameObjectAccess::scene(*o) = this;
    if (parent) {
        GameObjectAccess::parent(*o) = parent;
        GameObjectAccess::children(*parent).push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    engine::RefreshActiveFlags(*o);
    return o;
}

GameObject* Scene::Find(std::string_view name) const { return FindActive(roots_, name); }

// Each later part may lie at any depth below the previous match, not just among its direct
// children. For "A/B", `slash` is 1, Find gets "A", and "B" is then sought below it. There is no
// going back: if the first A has no B, a second A is not tried.
GameObject* Scene::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    GameObject* at = Find(path.substr(0, slash));
    while (at && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        at = FindActive(at->children(), path.substr(0, slash));
    }
    return at;
}

GameObject* Scene::FindWithTag(std::string_view tag) const { return FindActiveTag(roots_, tag); }

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    engine::Runtime::Current().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) { return engine::Runtime::Current().IsRegistered(name); }

void SceneManager::LoadScene(std::string_view name) { engine::Runtime::Current().RequestLoad(name); }

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return engine::Runtime::Current().RequestLoadAsync(name);
}

std::string_view SceneManager::GetActiveSceneName() {
    Scene* s = GetActiveScene();
    return s ? std::string_view(s->name()) : std::string_view{};
}

Scene* SceneManager::GetActiveScene() { return engine::Runtime::Current().activeScene(); }

GameObject* CreateTemplate(std::string name) { return engine::Runtime::Current().CreateTemplate(std::move(name)); }

GameObject* CreateObject(std::string name, GameObject* parent) {
    // A given parent decides the scene, even while a builder is filling another one.
    Scene* s = parent ? parent->scene() : engine::Runtime::Current().sceneForNewObjects();
    if (!s) {
        LogError("scene", "CreateObject('" + name + "'): no scene is loaded");
        return nullptr;
    }
    GameObject* o = s->CreateObject(std::move(name), parent);
    engine::EnableTree(*o);
    return o;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationDeg, GameObject* parent) {
    return engine::InstantiateCopy(original, parent, &position, rotationDeg);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return engine::InstantiateCopy(original, parent, nullptr, 0);
}

void Destroy(GameObject* object, float delaySec) { engine::Runtime::Current().Destroy(object, delaySec); }

GameObject* FindObject(std::string_view name) {
    // This searches activeScene(), which can differ from sceneForNewObjects() while a builder
    // runs.
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->Find(name) : nullptr;
}

GameObject* FindWithTag(std::string_view tag) {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->FindWithTag(tag) : nullptr;
}

} // namespace platform
