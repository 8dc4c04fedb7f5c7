/*
 * Offers one struct of static functions for each platform type, which either return a reference to
 * a member or forward to a callback. Callers can write through those references, and nothing here
 * checks the value or reacts to it. Setting a flag runs no callback and updates no related field,
 * so the calling code must keep the state consistent.
 */
#pragma once

// The runtime's access to the private state of the platform types. Only engine/ and backends/
// include this header; game code never does.

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace platform {

// Related members are handed out separately: writing `activeSelf` leaves `activeInHierarchy` as it
// was, and setting `parent` does not move the object between lists of children. The lists of
// children and components own their elements, so erasing an entry destroys the object and leaves
// raw pointers to it dangling.
struct GameObjectAccess {
    static bool& isTemplate(GameObject& o) { return o.isTemplate_; }
    static bool& isDestroyed(GameObject& o) { return o.isDestroyed_; }
    // Returns a copy, so that code holding only a const object can ask but not change the flag.
    static bool isDestroyed(const GameObject& o) { return o.isDestroyed_; }
    static GameObject*& parent(GameObject& o) { return o.parent_; }
    static Scene*& scene(GameObject& o) { return o.scene_; }
    static bool& activeSelf(GameObject& o) { return o.activeSelf_; }
    static bool& activeInHierarchy(GameObject& o) { return o.activeInHierarchy_; }
    static LocalTransform& local(GameObject& o) { return o.local_; }
    static std::vector<std::unique_ptr<GameObject>>& children(GameObject& o) { return o.children_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& o) { return o.components_; }
};

struct ComponentAccess {
    static GameObject*& owner(Component& c) { return c.owner_; }
    static bool& isAwake(Component& c) { return c.isAwake_; }
    static bool& isStarted(Component& c) { return c.isStarted_; }
    static bool& isEnableCalled(Component& c) { return c.isEnableCalled_; }
    static std::vector<Task>& tasks(Component& c) { return c.tasks_; }
    // `auto&` takes the container's type from Component. A caller has to bind the result to a
    // reference as well, or it changes only a copy.
    static auto& invokes(Component& c) { return c.invokes_; }

    // The functions from here on are plain forwards. They neither test nor set `isAwake`,
    // `isStarted` or `isEnableCalled`, so the caller must keep these flags in step with the calls
    // it makes.
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
    static void OnApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void OnCollisionEnter2D(Component& c, const Collision2D& col) { c.OnCollisionEnter2D(col); }
    static void OnCollisionStay2D(Component& c, const Collision2D& col) { c.OnCollisionStay2D(col); }
    static void OnCollisionExit2D(Component& c, const Collision2D& col) { c.OnCollisionExit2D(col); }
    static void OnTriggerEnter2D(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void OnTriggerExit2D(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
};

struct SceneAccess {
    static bool& isRunning(Scene& s) { return s.isRunning_; }
    // Owns the top-level objects; erasing an entry destroys that object together with the children
    // it owns.
    static std::vector<std::unique_ptr<GameObject>>& roots(Scene& s) { return s.roots_; }
};

// No value is derived from another here, so code that advances the time has to write each of these
// fields itself.
struct TimeAccess {
    static double& deltaTime(Time& t) { return t.deltaTime_; }
    static double& unscaledDeltaTime(Time& t) { return t.unscaledDeltaTime_; }
    static double& time(Time& t) { return t.time_; }
    static double& realtime(Time& t) { return t.realtime_; }
    static int& frameCount(Time& t) { return t.frameCount_; }
    static bool& inFixedStep(Time& t) { return t.inFixedStep_; }
};

struct InputAccess {
    // Kept apart from the `touches` container, so the two have to be updated together.
    static int& touchCount(Input& i) { return i.touchCount_; }
    static auto& touches(Input& i) { return i.touches_; }
    static auto& keys(Input& i) { return i.keys_; }
    static auto& previousKeys(Input& i) { return i.previousKeys_; }
    static float& stickX(Input& i) { return i.stickX_; }
};

} // namespace platform
