#pragma once

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
}

namespace engine {

class PhysicsWorld;
class UiSystem;

struct RuntimeConfig {
    platform::Screen screen;
    double maxFrameSec = 0.1; ///< a longer frame (a stall, a breakpoint) counts as this long
};

/// The scene runtime: scenes, objects' hooks, time, timed sequences and the frame loop. One exists at
/// a time; the platform's free functions (Instantiate, Destroy, LoadScene, …) act on it.
/// The frame order is written down in docs/runtime.md and implemented in `Frame`.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live runtime; stops the program when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    platform::Time& time() { return time_; }
    platform::Input& input() { return input_; }
    platform::Screen& screen() { return screen_; }

    // Scenes

    void RegisterScene(std::string name, platform::SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    /// Takes effect at the start of the next frame. Unknown names log one line and change nothing.
    void RequestLoad(std::string_view name);
    std::shared_ptr<const platform::AsyncOperation> RequestLoadAsync(std::string_view name);
    /// Replaces the current scene now (program start and tests); false for unknown names.
    bool LoadSceneNow(std::string_view name);
    platform::Scene* activeScene() const { return scene_.get(); }
    /// Where new top-level objects go: the scene a builder is filling, else the current one.
    platform::Scene* sceneForNewObjects() const { return building_ ? building_ : scene_.get(); }
    /// Removes the current scene as a scene switch would, leaving none.
    void UnloadScene();

    // Objects

    platform::GameObject* CreateTemplate(std::string name);
    void Destroy(platform::GameObject* object, float delaySec);

    // Frame

    /// Runs one frame of `realDeltaSec` seconds (clamped to maxFrameSec).
    void Frame(double realDeltaSec);
    /// Tells every component of the current scene that the application paused or resumed.
    void SendApplicationPause(bool paused);

    /// Called in the draw phase (backends draw the scene here).
    std::function<void()> onDraw;
    /// Called last in every frame (the preference store flushes here).
    std::function<void()> onEndOfFrame;

    PhysicsWorld& physics() { return *physics_; }
    UiSystem& ui() { return *ui_; }

    /// The canvases on active objects of the current scene, in hierarchy order (enabled or not).
    const std::vector<platform::Canvas*>& ActiveCanvases();
    /// Called when a component gets a delayed call, so that the sequence phase looks for due ones.
    void NoteInvoke() { invokesPending_ = true; }

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<platform::AsyncOperation> op; // null: synchronous load
        std::unique_ptr<platform::Scene> built;       // async: built ahead, waiting to be swapped in
        int framesWaited = 0;
    };
    /// The components the phases visit, in hierarchy order (depth first, components in order), as of
    /// `version` of the structure (engine::StructureVersion). Rebuilt only when the structure moved,
    /// so steady play walks no tree.
    struct ComponentLists {
        std::uint64_t version = ~0ull;
        std::vector<platform::Component*> active;    // on objects active in hierarchy
        std::vector<platform::Component*> unstarted; // of `active`, not yet started
        std::vector<platform::Component*> animators; // of `active`
        std::vector<platform::Canvas*> canvases;     // of `active`
        std::uint64_t allVersion = ~0ull;
        std::vector<platform::Component*> all; // inactive objects too (delayed calls); built on demand
    };
    struct DelayedDestroy {
        platform::Ref<platform::GameObject> object;
        double dueScaled;
    };

    void ApplyPendingLoad();
    std::unique_ptr<platform::Scene> BuildScene(const std::string& name);
    void SwapIn(std::unique_ptr<platform::Scene> scene);
    void AdvanceTime(double realDeltaSec);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    void RunSequences();
    void FlushDestroys();
    /// Brings `lists_` up to date with the scene's structure.
    void RefreshLists();
    /// `out` = the active components, as a copy: hooks may change the structure while it is walked.
    void CollectActiveComponents(std::vector<platform::Component*>& out);

    RuntimeConfig config_;
    platform::Time time_;
    platform::Input input_;
    platform::Screen screen_;
    std::map<std::string, platform::SceneBuilder, std::less<>> builders_;
    std::unique_ptr<platform::Scene> scene_;
    platform::Scene* building_ = nullptr;
    std::unique_ptr<PendingLoad> pending_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiSystem> ui_;
    std::vector<std::unique_ptr<platform::GameObject>> templates_;
    std::vector<platform::Ref<platform::GameObject>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<platform::Component*> scratch_; // reused every phase; no allocation in steady play
    ComponentLists lists_;
    bool invokesPending_ = true; // a component may have a delayed call waiting
    double fixedAccumulator_ = 0;
};

} // namespace engine
