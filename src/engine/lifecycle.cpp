/*
 * Runs the Awake, OnEnable, OnDisable and OnDestroy hooks over object trees and counts tree
 * changes. Per-component flags record which hooks have run, so a later pass can skip them.
 * RefreshActiveFlags must run before EnableTree, which reads the cached flags. Timed sequences are
 * moved into a graveyard and freed later, and two version counters tell list builders when their
 * lists are out of date.
 */
#include "engine/lifecycle.h"

#include "engine/access.h"

#include <vector>

namespace engine {

using platform::Component;
using platform::ComponentAccess;
using platform::GameObject;
using platform::GameObjectAccess;

namespace {

std::uint64_t gStructureVersion = 0;
std::uint64_t gHierarchyVersion = 0;

// Retired sequences are freed at the end of the frame, never while one of them may be running.
std::vector<platform::Task>& Graveyard() {
    static std::vector<platform::Task> graveyard;
    return graveyard;
}

} // namespace

bool IsLive(const GameObject& o) {
    const platform::Scene* s = o.scene();
    return s && s->isRunning() && !o.isTemplate();
}

std::uint64_t StructureVersion() { return gStructureVersion; }

void NoteStructureChange() { ++gStructureVersion; }

std::uint64_t HierarchyVersion() { return gHierarchyVersion; }

void NoteHierarchyChange() { ++gHierarchyVersion; }

// Parents are settled before children, as each child reads its parent's fresh flag; an object
// without a parent counts its parent as active.
void RefreshActiveFlags(GameObject& root) {
    NoteStructureChange();
    GameObject* parent = root.parent();
    bool parentActive = parent ? parent->activeInHierarchy() : true;
    GameObjectAccess::activeInHierarchy(root) = parentActive && root.activeSelf();
    for (auto& child : GameObjectAccess::children(root)) RefreshActiveFlags(*child);
}

void RetireTasks(Component& c) {
    auto& tasks = ComponentAccess::tasks(c);
    for (auto& t : tasks) Graveyard().push_back(std::move(t));
    tasks.clear();
}

void FreeRetiredTasks() { Graveyard().clear(); }

void EnableComponent(Component& c) {
    if (ComponentAccess::isEnableCalled(c)) return;
    GameObject& owner = c.gameObject();
    if (!owner.activeInHierarchy() || !IsLive(owner)) return;
    if (!ComponentAccess::isAwake(c)) {
        // Set before the call, so a nested pass from inside Awake does not start it again.
        ComponentAccess::isAwake(c) = true;
        ComponentAccess::Awake(c);
        // Awake may have switched its own object off.
        if (!owner.activeInHierarchy()) return;
    }
    ComponentAccess::isEnableCalled(c) = true;
    ComponentAccess::OnEnable(c);
}

void EnableTree(GameObject& root) {
    if (!root.activeInHierarchy() || !IsLive(root)) return;
    // Index loops: hooks may add components or children (those are enabled as they are attached,
    // and the flags make a second visit harmless).
    auto& components = GameObjectAccess::components(root);
    for (size_t i = 0; i < components.size(); ++i) EnableComponent(*components[i]);
    auto& children = GameObjectAccess::children(root);
    for (size_t i = 0; i < children.size(); ++i) EnableTree(*children[i]);
}

void DisableTree(GameObject& root) {
    auto& components = GameObjectAccess::components(root);
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Comes before the flag test, so sequences of a component that was not enabled end too.
        RetireTasks(c);
        if (!ComponentAccess::isEnableCalled(c)) continue;
        // Cleared first, so a nested DisableTree from OnDisable skips this component.
        ComponentAccess::isEnableCalled(c) = false;
        ComponentAccess::OnDisable(c);
    }
    auto& children = GameObjectAccess::children(root);
    for (size_t i = 0; i < children.size(); ++i) DisableTree(*children[i]);
}

void DestroyHooks(GameObject& root) {
    // The whole tree is taken through OnDisable before its first OnDestroy; the recursion below
    // then normally finds the enable flags already cleared.
    DisableTree(root);
    auto& components = GameObjectAccess::components(root);
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        ComponentAccess::invokes(c).clear();
        if (ComponentAccess::isAwake(c)) {
            // Cleared first, so a second DestroyHooks does not call OnDestroy again.
            ComponentAccess::isAwake(c) = false;
            ComponentAccess::OnDestroy(c);
        }
    }
    auto& children = GameObjectAccess::children(root);
    for (size_t i = 0; i < children.size(); ++i) DestroyHooks(*children[i]);
}

} // namespace engine
