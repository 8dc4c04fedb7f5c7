/*
 * Drives the game loop: Frame applies a waiting scene load, advances the clocks, runs fixed
 * physics steps, then starts, UI input, updates, timed sequences, animation, drawing and destroys,
 * in that order. Each phase walks a copy of component lists cached by structure version, because
 * hooks may create, disable or destroy objects while the walk runs. Destroying only marks and
 * queues an object; its memory goes at the end of the frame, or with its scene. Scene loads made
 * by request wait for the start of a frame, so a hook asking for one still finishes in the old
 * scene.
 */
#include "engine/runtime.h"

#include "engine/access.h"
#include "engine/audio/audio_sync.h"
#include "engine/cloner.h"
#include "engine/drawing/animation_phase.h"
#include "engine/lifecycle.h"
#include "engine/physics_world.h"
#include "engine/ui_system.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

using platform::Component;
using platform::ComponentAccess;
using platform::GameObject;
using platform::GameObjectAccess;
using platform::Scene;
using platform::SceneAccess;
using platform::TimeAccess;

namespace {

Runtime* gCurrent = nullptr;

// Rounding guard for the step accumulator: 1/60 s frames must give exactly 5 steps in 6 frames.
constexpr double kStepEpsilon = 1e-9;

// Parents come before their children and siblings keep their order, which fixes the order hooks
// are called in. With activeOnly, an inactive object cuts off its whole subtree.
void CollectTree(GameObject& o, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !o.activeInHierarchy()) return;
    for (auto& c : GameObjectAccess::components(o)) out.push_back(c.get());
    for (auto& child : GameObjectAccess::children(o)) CollectTree(*child, out, activeOnly);
}

// Asked again right before each hook, since an earlier hook in the same walk may have disabled the
// component or destroyed its object after the list was copied.
bool Runs(Component& c) {
    return c.enabled && ComponentAccess::isEnableCalled(c) && !GameObjectAccess::isDestroyed(c.gameObject());
}

} // namespace

// Replaces just the time, input and screen services and keeps whatever else was installed. The
// installed pointers refer to members of this object, so the destructor has to take them out
// again.
Runtime::Runtime(RuntimeConfig config) : config_(config), screen_(config.screen), ui_(std::make_unique<UiSystem>()) {
    if (gCurrent) {
        std::fprintf(stderr, "[runtime] a second Runtime was created while one is live\n");
        std::abort();
    }
    gCurrent = this;
    platform::Services s = platform::GetServices();
    s.time = &time_;
    s.input = &input_;
    s.screen = &screen_;
    platform::InstallServices(s);
    physics_ = std::make_unique<PhysicsWorld>();
}

Runtime::~Runtime() {
    // Goes first: the destroy hooks it runs may still use the services, the physics world and
    // Current().
    UnloadScene();
    pending_.reset();
    templates_.clear();
    FreeRetiredTasks();
    physics_.reset();
    platform::Services s = platform::GetServices();
    s.time = nullptr;
    s.input = nullptr;
    s.screen = nullptr;
    platform::InstallServices(s);
    gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    if (!gCurrent) {
        std::fprintf(stderr, "[runtime] no Runtime is live\n");
        std::abort();
    }
    return *gCurrent;
}

Runtime* Runtime::TryCurrent() { return gCurrent; }

void Runtime::RegisterScene(std::string name, platform::SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Runtime::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Only notes the request; ApplyPendingLoad acts on it at the start of the next Frame. A later
// request replaces a waiting one, and the operation of a replaced asynchronous load is then never
// marked done.
void Runtime::RequestLoad(std::string_view name) {
    if (!IsRegistered(name)) {
        platform::LogError("scene", "LoadScene: no scene named '" + std::string(name) +
                                        "' is registered; staying in '" + (scene_ ? scene_->name() : std::string()) +
                                        "'");
        return;
    }
    pending_ = std::make_unique<PendingLoad>();
    pending_->name = std::string(name);
}

std::shared_ptr<const platform::AsyncOperation> Runtime::RequestLoadAsync(std::string_view name) {
    auto op = std::make_shared<platform::AsyncOperation>();
    if (!IsRegistered(name)) {
        platform::LogError("scene", "LoadSceneAsync: no scene named '" + std::string(name) +
                                        "' is registered; staying in '" + (scene_ ? scene_->name() : std::string()) +
                                        "'");
        return op; // never done
    }
    pending_ = std::make_unique<PendingLoad>();
    pending_->name = std::string(name);
    pending_->op = op;
    return op;
}

// The name must be registered: the lookup result is used unchecked, and callers test IsRegistered
// first. The scene comes back built but not running; its enable hooks wait for SwapIn.
std::unique_ptr<Scene> Runtime::BuildScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    building_ = scene.get();
    builders_.find(name)->second(*scene);
    building_ = nullptr;
    return scene;
}

void Runtime::UnloadScene() {
    if (!scene_) return;
    auto& roots = SceneAccess::roots(*scene_);
    // Indexed, with the size read anew each time, because a hook may add roots and so move the
    // vector's storage. The hooks run while the scene and its physics world still exist, so bodies
    // and colliders can leave that world in OnDisable.
    for (size_t i = 0; i < roots.size(); ++i) DestroyHooks(*roots[i]);
    SceneAccess::isRunning(*scene_) = false;
    scene_.reset();
    // The cached lists hold raw pointers into the scene just freed; the new version makes the next
    // RefreshLists drop them.
    NoteStructureChange();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    // The old world goes with its scene; the new scene's bodies join a fresh one.
    physics_ = std::make_unique<PhysicsWorld>();
    fixedAccumulator_ = 0;
}

// The old scene is fully gone before anything in the new one is enabled, so the new bodies join
// the fresh physics world. The time scale returns to 1, so a scene left while paused does not
// pause its successor.
void Runtime::SwapIn(std::unique_ptr<Scene> scene) {
    UnloadScene();
    time_.SetTimeScale(1);
    scene_ = std::move(scene);
    SceneAccess::isRunning(*scene_) = true;
    auto& roots = SceneAccess::roots(*scene_);
    for (size_t i = 0; i < roots.size(); ++i) EnableTree(*roots[i]);
    platform::LogInfo("scene", "loaded '" + scene_->name() + "'");
}

// Swaps at once instead of at the next frame, and drops any waiting request. An unknown name
// leaves the current scene and the waiting request untouched.
bool Runtime::LoadSceneNow(std::string_view name) {
    if (!IsRegistered(name)) {
        platform::LogError("scene", "no scene named '" + std::string(name) + "' is registered");
        return false;
    }
    pending_.reset();
    SwapIn(BuildScene(std::string(name)));
    return true;
}

void Runtime::ApplyPendingLoad() {
    if (!pending_) return;
    if (!pending_->op) {
        // Copied because the reset frees the request. Resetting before the swap also lets a load
        // requested by the new scene's hooks stay queued for the next frame.
        std::string name = pending_->name;
        pending_.reset();
        SwapIn(BuildScene(name));
        return;
    }
    // Asynchronous: build in one frame while the old scene still runs, report, swap in the next.
    PendingLoad& p = *pending_;
    if (!p.built) {
        p.built = BuildScene(p.name);
        p.op->progress = 0.9f;
        return;
    }
    auto op = p.op;
    auto built = std::move(p.built);
    pending_.reset();
    SwapIn(std::move(built));
    op->progress = 1;
    // Set after the swap, so code that sees isDone finds the new scene already running.
    op->isDone = true;
}

// Templates are owned here until the Runtime ends and belong to no scene, so the component lists
// never include them and Destroy refuses them. The returned pointer stays valid as the vector
// grows, since each object has its own allocation.
GameObject* Runtime::CreateTemplate(std::string name) {
    auto t = std::make_unique<GameObject>(std::move(name));
    GameObjectAccess::isTemplate(*t) = true;
    GameObject* raw = t.get();
    templates_.push_back(std::move(t));
    return raw;
}

void Runtime::Destroy(GameObject* object, float delaySec) {
    if (!object) return;
    if (object->isTemplate() || !object->scene()) {
        platform::LogError("scene", "Destroy('" + object->name + "'): templates and loose objects are not destroyed");
        return;
    }
    // A delayed destroy does not mark the object yet; it goes on running until RunSequences finds
    // it due and calls back here with no delay.
    if (delaySec > 0) {
        delayedDestroys_.push_back({object, time_.timeAsDouble() + delaySec});
        return;
    }
    // The mark keeps an object destroyed twice from being queued twice.
    if (GameObjectAccess::isDestroyed(*object)) return;
    GameObjectAccess::isDestroyed(*object) = true;
    destroyQueue_.push_back(object);
}

void Runtime::AdvanceTime(double realDeltaSec) {
    // The upper limit bounds how many fixed steps a long stall can cause; a negative delta counts
    // as zero. The realtime clock advances by this clamped value too. For example, a 0.02 s frame
    // at time scale 0.5 adds 0.01 s to scaled time and to the step accumulator, and 0.02 s to
    // realtime.
    double dt = std::clamp(realDeltaSec, 0.0, config_.maxFrameSec);
    double scaled = dt * time_.timeScale();
    TimeAccess::unscaledDeltaTime(time_) = dt;
    TimeAccess::deltaTime(time_) = scaled;
    TimeAccess::time(time_) += scaled;
    TimeAccess::realtime(time_) += dt;
    fixedAccumulator_ += scaled;
}

// Rebuilds only when the structure version has moved. The active list goes by the object's state
// alone, so disabled components are in it and callers must filter with Runs.
void Runtime::RefreshLists() {
    const std::uint64_t version = StructureVersion();
    if (lists_.version == version) return;
    lists_.version = version;
    lists_.active.clear();
    lists_.unstarted.clear();
    lists_.animators.clear();
    lists_.canvases.clear();
    if (!scene_) return;
    auto& roots = SceneAccess::roots(*scene_);
    for (size_t i = 0; i < roots.size(); ++i) CollectTree(*roots[i], lists_.active, true);
    for (Component* c : lists_.active) {
        if (!ComponentAccess::isStarted(*c)) lists_.unstarted.push_back(c);
        if (platform::ComponentCast<platform::Animator>(c)) lists_.animators.push_back(c);
        if (auto* canvas = platform::ComponentCast<platform::Canvas>(c)) lists_.canvases.push_back(canvas);
    }
}

void Runtime::CollectActiveComponents(std::vector<Component*>& out) {
    RefreshLists();
    out.assign(lists_.active.begin(), lists_.active.end());
}

const std::vector<platform::Canvas*>& Runtime::ActiveCanvases() {
    RefreshLists();
    return lists_.canvases;
}

void Runtime::RunFixedSteps() {
    const double step = platform::Time::kFixedStep;
    while (fixedAccumulator_ + kStepEpsilon >= step) {
        // The guard can leave the accumulator a hair below zero; the next frame's time makes up
        // for it. Time short of a full step carries over.
        fixedAccumulator_ -= step;
        TimeAccess::inFixedStep(time_) = true;
        // Collected again for every step, as the previous step's FixedUpdate or contact hooks may
        // have changed the structure.
        CollectActiveComponents(scratch_);
        for (Component* c : scratch_)
            if (Runs(*c) && ComponentAccess::isStarted(*c) && c->gameObject().activeInHierarchy())
                ComponentAccess::FixedUpdate(*c);
        physics_->Step(platform::Time::kFixedStep);
        physics_->DispatchContacts();
        TimeAccess::inFixedStep(time_) = false;
    }
}

void Runtime::RunStarts() {
    // Starts may create components that need a Start too; they get it in the same phase.
    // Only components not yet started are visited; they keep their hierarchy order.
    for (int round = 0; round < 8; ++round) {
        RefreshLists();
        if (lists_.unstarted.empty()) return;
        // A copy, because a Start that changes the structure can cause lists_.unstarted to be
        // rebuilt in the middle of the walk.
        scratch_.assign(lists_.unstarted.begin(), lists_.unstarted.end());
        bool any = false;
        for (Component* c : scratch_) {
            if (!Runs(*c) || ComponentAccess::isStarted(*c) || !c->gameObject().activeInHierarchy()) continue;
            ComponentAccess::isStarted(*c) = true;
            ComponentAccess::Start(*c);
            any = true;
        }
        // RefreshLists does nothing while the version stays the same, so started components must
        // be taken out here or they would be visited every round.
        std::erase_if(lists_.unstarted, [](Component* c) { return ComponentAccess::isStarted(*c); });
        // What remains cannot start now, for instance because it is disabled; it stays listed for
        // later frames. After eight rounds, new components also wait for the next frame.
        if (!any) return;
    }
}

void Runtime::RunUpdates() {
    CollectActiveComponents(scratch_);
    for (Component* c : scratch_)
        if (Runs(*c) && ComponentAccess::isStarted(*c) && c->gameObject().activeInHierarchy())
            ComponentAccess::Update(*c);
}

void Runtime::RunSequences() {
    const double now = time_.timeAsDouble();
    const double real = time_.realtimeAsDouble();
    const int frame = time_.frameCount();

    // Timed sequences of active objects.
    CollectActiveComponents(scratch_);
    for (Component* c : scratch_) {
        auto& tasks = ComponentAccess::tasks(*c);
        if (tasks.empty()) continue;
        // Walked by index because a resumed task may add tasks to this vector. Finished ones are
        // erased only after the loop, which keeps the indices steady.
        for (size_t i = 0; i < tasks.size(); ++i) {
            auto handle = tasks[i].handle();
            if (!handle || handle.done()) continue;
            auto& p = handle.promise();
            // A task that suspended during this frame, say one begun in Update, waits at least
            // until the next frame.
            if (p.suspendedFrame >= frame) continue;
            bool due = false;
            switch (p.waitKind) {
            case platform::WaitKind::None:
            case platform::WaitKind::NextFrame: due = true; break;
            case platform::WaitKind::Scaled: due = now + kStepEpsilon >= p.resumeAt; break;
            case platform::WaitKind::Realtime: due = real + kStepEpsilon >= p.resumeAt; break;
            }
            if (due) handle.resume(); // may start, stop or retire tasks of this component
        }
        std::erase_if(tasks, [](const platform::Task& t) { return t.done(); });
    }

    // Delayed calls run while their object lives, active or not. The walk over every object happens
    // only while some component has one waiting.
    if (invokesPending_) {
        if (lists_.allVersion != StructureVersion()) {
            lists_.allVersion = StructureVersion();
            lists_.all.clear();
            if (scene_) {
                auto& roots = SceneAccess::roots(*scene_);
                for (size_t i = 0; i < roots.size(); ++i) CollectTree(*roots[i], lists_.all, false);
            }
        }
        scratch_.assign(lists_.all.begin(), lists_.all.end());
        // Any component with a call on entry to the walk sets the flag again, even if that call
        // then runs. So after the last call one more walk follows, finds nothing and leaves the
        // flag off.
        invokesPending_ = false; // set again by calls that are still waiting or added meanwhile
    } else {
        scratch_.clear();
    }
    for (Component* c : scratch_) {
        auto& invokes = ComponentAccess::invokes(*c);
        if (invokes.empty()) continue;
        invokesPending_ = true;
        if (GameObjectAccess::isDestroyed(c->gameObject())) continue;
        // Take the due ones out first: a call may add new delayed calls.
        for (size_t i = 0; i < invokes.size();) {
            if (invokes[i].dueScaled <= now + kStepEpsilon) {
                auto call = std::move(invokes[i].call);
                // Erased before it is called, since the call may grow the vector. The index stays
                // put because the next entry has moved into its place.
                invokes.erase(invokes.begin() + static_cast<std::ptrdiff_t>(i));
                call();
            } else {
                ++i;
            }
        }
    }

    // Delayed destroys.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].dueScaled <= now + kStepEpsilon) {
            GameObject* o = delayedDestroys_[i].object.Get();
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            // This only queues the object; FlushDestroys frees it later in the same frame. A null
            // here means it already went, for example with its parent.
            if (o) Destroy(o, 0);
        } else {
            ++i;
        }
    }
}

void Runtime::FlushDestroys() {
    // Hooks of destroyed objects may destroy more; loop until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<platform::Ref<GameObject>> batch;
        // Hooks that destroy more objects push onto the emptied queue, not onto the batch being
        // walked; the outer loop picks them up.
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            GameObject* o = ref.Get();
            // An object queued together with its parent may already have been freed with the
            // parent's subtree.
            if (!o) continue;
            if (IsLive(*o)) DestroyHooks(*o);
            std::unique_ptr<GameObject> owned;
            auto& list = o->parent() ? GameObjectAccess::children(*o->parent()) : SceneAccess::roots(*o->scene());
            auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
            if (it != list.end()) {
                owned = std::move(*it);
                list.erase(it);
            }
            // `owned` frees the subtree here; every Ref to it now reads null.
            NoteStructureChange();
        }
    }
    FreeRetiredTasks();
}

void Runtime::Frame(double realDeltaSec) {
    ApplyPendingLoad();
    AdvanceTime(realDeltaSec);
    // Runs before RunStarts, so a component that has not started yet gets its first FixedUpdate in
    // a later frame.
    RunFixedSteps();
    RunStarts();
    ui_->Layout();
    ui_->DispatchPointer();
    ui_->DispatchKeys();
    RunUpdates();
    RunSequences();
    // Animation: clip keys and events (particles move in their own Update). Drawing follows; see
    // docs/runtime.md.
    RefreshLists();
    scratch_.assign(lists_.animators.begin(), lists_.animators.end());
    AdvanceAnimators(scratch_);
    // Laid out a second time because updates, sequences and animation may have changed the UI
    // since the pass that served input.
    ui_->Layout();
    if (onDraw) onDraw();
    FlushDestroys();
    SyncAudio(time_.unscaledDeltaTime()); // after the destroys: a removed listener is no longer heard
    if (onEndOfFrame) onEndOfFrame();
    ++TimeAccess::frameCount(time_);
}

// Does not ask whether a component has started, so this hook can arrive before its Start.
void Runtime::SendApplicationPause(bool paused) {
    CollectActiveComponents(scratch_);
    for (Component* c : scratch_)
        if (Runs(*c)) ComponentAccess::OnApplicationPause(*c, paused);
}

} // namespace engine
