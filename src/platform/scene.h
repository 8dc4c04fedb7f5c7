#pragma once

#include "platform/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One scene: its top-level objects. While a builder fills it, no hook runs; the runtime wakes the
/// whole scene when it becomes the current one.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Creates an object in this scene, under `parent` when given (which must belong to this scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// The first active object named `name`, depth first over the top-level objects in order.
    GameObject* Find(std::string_view name) const;
    /// "A/B/C": an object C below an object B below an object A, each step anywhere below the last.
    GameObject* FindPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    bool isRunning() const { return isRunning_; }

private:
    friend struct SceneAccess; // the runtime's back door, defined in engine/

    std::string name_;
    bool isRunning_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// Progress of `LoadSceneAsync`; kept alive by whoever holds it, beyond the scene that asked.
struct AsyncOperation {
    float progress = 0; ///< 0..1
    bool isDone = false;
};

using SceneBuilder = std::function<void(Scene&)>;

/// Scene registry and switching. Requests take effect at the start of the next frame.
class SceneManager {
public:
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    /// Replaces the current scene after this frame. An unknown name logs one line and changes nothing.
    static void LoadScene(std::string_view name);
    /// Builds the scene over the next frames, reporting progress, then replaces the current one.
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    /// The current scene's name, or "" before the first load.
    static std::string_view GetActiveSceneName();
    /// The current scene, or null before the first load.
    static Scene* GetActiveScene();
};

/// A template tree that lives for the whole process, outside any scene, never updated.
GameObject* CreateTemplate(std::string name);
/// Creates an object in the current scene (top level, or under `parent`).
GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
/// Deep-copies `original` (a template or a scene object) into the current scene. References held by
/// the copy that pointed inside the copied tree are re-pointed to their copies; others stay.
/// The copy is placed at world `position` with world rotation `rotationDeg`, under `parent` if given.
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationDeg = 0,
                        GameObject* parent = nullptr);
/// As above, keeping the original's local transform under `parent` (null: top level).
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
/// Removes `object` and everything below it at the end of this frame, or after `delaySec` of scaled time.
void Destroy(GameObject* object, float delaySec = 0);
/// The first active object of the current scene named `name`, or null.
GameObject* FindObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);

} // namespace platform
