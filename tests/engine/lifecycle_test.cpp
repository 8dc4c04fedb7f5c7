/*
 * Checks when component hooks, coroutines, delayed calls, destruction and scene loads take effect.
 * Components defined here write into the shared gEvents list or count their own steps; a test
 * builds a scene, runs a number of frames of 1/60 s and compares the result. Awake and OnEnable
 * run inside the call that wakes an object, Start and Update wait for a frame, and destroys and
 * requested scene loads wait for a frame's end. Recorder logs hooks, Sequencer steps through
 * waits, and Holder carries references for copying.
 */
#include "support/runtime_fixture.h"

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

// Shared by all Recorders, so it also shows the order between objects. The fixture's constructor
// empties it before each test; some tests clear it again to drop the wake-up events.
std::vector<std::string> gEvents;

// Records every hook as "name:Hook".
class Recorder : public Component {
    DORVEL_COMPONENT(Recorder)
public:
    std::string id = "?";
    const GameObject* spawnOnAwake = nullptr; // a template to instantiate from Awake

protected:
    // The event goes in before the copy is made, so the copy's own Awake is listed after this one.
    // A template whose spawnOnAwake led back to itself would be copied without end.
    void Awake() override {
        gEvents.push_back(id + ":Awake");
        if (spawnOnAwake) Instantiate(*spawnOnAwake, &gameObject());
    }
    void OnEnable() override { gEvents.push_back(id + ":OnEnable"); }
    void Start() override { gEvents.push_back(id + ":Start"); }
    void Update() override {
        if (logUpdates) gEvents.push_back(id + ":Update");
    }
    void OnDisable() override { gEvents.push_back(id + ":OnDisable"); }
    void OnDestroy() override { gEvents.push_back(id + ":OnDestroy"); }

public:
    bool logUpdates = false;
};

class Sequencer : public Component {
    DORVEL_COMPONENT(Sequencer)
public:
    int stage = 0;
    bool realtime = false;
    void Begin() { StartCoroutine(Run()); }

private:
    // stage tells how far the coroutine got: 1 while it waits one second, 2 when that is over, 3
    // one frame later. realtime is read once at the start, so it has to be set before Begin.
    Task Run() {
        stage = 1;
        if (realtime)
            co_await WaitRealtime{1};
        else
            co_await WaitSeconds{1};
        stage = 2;
        co_await NextFrame{};
        stage = 3;
    }
};

// Holds references into and out of its own tree, to check what a copy re-points.
class Holder : public Component {
    DORVEL_COMPONENT(Holder)
public:
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    Ref<Holder> self;
    std::vector<Ref<GameObject>> list;
    void fields(Fields& f) override {
        f.Field("inner", inner);
        f.Field("outer", outer);
        f.Field("self", self);
        f.Field("list", list);
    }
};

// Unlike gEvents this isn't reset by the fixture; the test that reads it sets it to 0 first.
struct Statics {
    static int counter;
};
int Statics::counter = 0;

class CountOnAwake : public Component {
    DORVEL_COMPONENT(CountOnAwake)
public:
    int local = 0;

protected:
    void Awake() override {
        ++Statics::counter;
        ++local;
    }
};

class LifecycleTest : public RuntimeFixture {
protected:
    LifecycleTest() { gEvents.clear(); }
};

} // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndCopiesMadeInAwakeWakeAtOnce) {
    GameObject* child = runtime->CreateTemplate("childTemplate");
    child->AddComponent<Recorder>()->id = "copy";

    LoadScene("S", [&](Scene& s) {
        GameObject* a = s.CreateObject("A");
        auto* ra = a->AddComponent<Recorder>();
        ra->id = "a";
        ra->spawnOnAwake = child;
        s.CreateObject("B")->AddComponent<Recorder>()->id = "b";
        gEvents.push_back("built");
    });
    // Nothing runs while the builder fills the scene; the copy wakes inside a's Awake.
    std::vector<std::string> expected = {"built",      "a:Awake", "copy:Awake", "copy:OnEnable",
                                         "a:OnEnable", "b:Awake", "b:OnEnable"};
    EXPECT_EQ(gEvents, expected);

    Frames(1);
    expected.insert(expected.end(), {"a:Start", "copy:Start", "b:Start"});
    EXPECT_EQ(gEvents, expected);
}

TEST_F(LifecycleTest, TemplatesNeverSeeHooks) {
    GameObject* t = runtime->CreateTemplate("t");
    t->AddComponent<Recorder>()->id = "t";
    t->SetActive(false);
    t->SetActive(true);
    LoadScene("S", [](Scene&) {});
    Frames(3);
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(LifecycleTest, ActivationTogglesEnableAndDisableAndAwakeOnlyOnce) {
    GameObject* parent = nullptr;
    LoadScene("S", [&](Scene& s) {
        parent = s.CreateObject("P");
        GameObject* c = s.CreateObject("C", parent);
        c->AddComponent<Recorder>()->id = "c";
        parent->SetActive(false);
    });
    EXPECT_TRUE(gEvents.empty()) << "an inactive parent keeps its child asleep";
    EXPECT_EQ(scene().Find("C"), nullptr) << "find sees active objects only";

    // No frame runs in between, so the hooks have to come from within SetActive itself. The parent
    // is kept as a pointer because Find doesn't see it while inactive.
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    std::vector<std::string> expected = {"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"};
    EXPECT_EQ(gEvents, expected);
    EXPECT_NE(scene().Find("C"), nullptr);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* parent = nullptr;
    LoadScene("S", [&](Scene& s) {
        parent = s.CreateObject("P");
        for (int i = 0; i < 3; ++i)
            s.CreateObject("child" + std::to_string(i), parent)->AddComponent<Recorder>()->id = std::to_string(i);
    });
    Frames(1);
    gEvents.clear();

    Ref<GameObject> first = parent->GetChild(0);
    Ref<GameObject> parentRef = parent;
    // Destroying children while walking them must not disturb the walk.
    int seen = 0;
    // Destroy leaves the child list alone for now, so i and childCount stay valid throughout; if
    // it removed children at once, the loop would stop after two of the three.
    for (int i = 0; i < parent->childCount(); ++i, ++seen) Destroy(parent->GetChild(i));
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_TRUE(first) << "still there until the frame ends";

    Frames(1);
    EXPECT_FALSE(first) << "a reference to a destroyed object reads null";
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(parent->childCount(), 0);
    std::vector<std::string> expected = {"0:OnDisable", "0:OnDestroy", "1:OnDisable",
                                         "1:OnDestroy", "2:OnDisable", "2:OnDestroy"};
    EXPECT_EQ(gEvents, expected);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInScaledTime) {
    Ref<GameObject> victim;
    LoadScene("S", [&](Scene& s) { victim = s.CreateObject("V"); });
    Destroy(victim.Get(), 0.5f);
    runtime->time().SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(victim) << "time scale 0 holds a delayed destroy";
    runtime->time().SetTimeScale(1);
    // 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 goes unchecked, as the sum there sits
    // right on 0.5 and rounding decides.
    Frames(29);
    EXPECT_TRUE(victim);
    Frames(2);
    EXPECT_FALSE(victim);
}

TEST_F(LifecycleTest, SequencesWaitInScaledOrRealTime) {
    struct Case {
        bool realtime;
        float timeScale;
        int stageAfterTwoSeconds;
    };
    const Case cases[] = {{false, 1, 3}, {false, 0, 1}, {true, 0, 3}, {true, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "realtime " << c.realtime << " scale " << c.timeScale);
        Sequencer* seq = nullptr;
        LoadScene("S", [&](Scene& s) {
            seq = s.CreateObject("O")->AddComponent<Sequencer>();
            seq->realtime = c.realtime;
        });
        // Has to come after LoadScene, because starting a scene sets the time scale back to 1.
        runtime->time().SetTimeScale(c.timeScale);
        seq->Begin();
        EXPECT_EQ(seq->stage, 1) << "runs at once up to its first wait";
        // Two seconds are plenty for the one second wait and the frame after it, so stage 3 means
        // finished and 1 means the wait didn't move.
        Frames(120);
        EXPECT_EQ(seq->stage, c.stageAfterTwoSeconds);
    }
}

TEST_F(LifecycleTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    Sequencer* seq = nullptr;
    LoadScene("S", [&](Scene& s) { seq = s.CreateObject("O")->AddComponent<Sequencer>(); });
    seq->Begin();
    Frames(59);
    EXPECT_EQ(seq->stage, 1);
    Frames(1);
    EXPECT_EQ(seq->stage, 2) << "60 frames of 1/60 s are one second";
    Frames(1);
    EXPECT_EQ(seq->stage, 3);
}

TEST_F(LifecycleTest, DeactivationEndsSequencesForGood) {
    GameObject* o = nullptr;
    Sequencer* seq = nullptr;
    LoadScene("S", [&](Scene& s) {
        o = s.CreateObject("O");
        seq = o->AddComponent<Sequencer>();
    });
    seq->Begin();
    // The wait would be over after 60 frames; after 180, stage is still 1, so switching back on
    // doesn't resume the coroutine.
    o->SetActive(false);
    o->SetActive(true);
    Frames(180);
    EXPECT_EQ(seq->stage, 1);
}

TEST_F(LifecycleTest, DestroyEndsSequencesAndDelayedCalls) {
    GameObject* o = nullptr;
    Sequencer* seq = nullptr;
    int calls = 0;
    LoadScene("S", [&](Scene& s) {
        o = s.CreateObject("O");
        seq = o->AddComponent<Sequencer>();
    });
    seq->Begin();
    seq->Invoke([&] { ++calls; }, 0.5f);
    // The object goes at the end of the next frame, long before the call is due at 0.5 s. seq must
    // not be read after that; the check uses the local counter instead.
    Destroy(o);
    Frames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifecycleTest, DelayedCallsRunInScaledTimeEvenWhileInactive) {
    GameObject* o = nullptr;
    int calls = 0;
    LoadScene("S", [&](Scene& s) { o = s.CreateObject("O"); });
    auto* seq = o->AddComponent<Sequencer>();
    seq->Invoke([&] { ++calls; }, 1);
    // Switching off ends a coroutine but not a delayed call. The delay still follows scaled time:
    // two seconds at scale 0 add nothing, and then 61 frames cover the 1 s with one frame to
    // spare.
    o->SetActive(false);
    runtime->time().SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(calls, 0);
    runtime->time().SetTimeScale(1);
    Frames(61);
    EXPECT_EQ(calls, 1);
}

TEST_F(LifecycleTest, InstantiateRepointsReferencesInsideTheCopiedTree) {
    GameObject* outside = nullptr;
    LoadScene("S", [&](Scene& s) { outside = s.CreateObject("outside"); });

    GameObject* t = runtime->CreateTemplate("turret");
    GameObject* spawnPoint = t->CreateChild("spawnPoint");
    auto* h = t->AddComponent<Holder>();
    h->inner = spawnPoint;
    h->outer = outside;
    h->self = h;
    // One reference into the tree and one out of it share the list, since the copy has to decide
    // for each element separately.
    h->list = {spawnPoint, outside};

    GameObject* copy = Instantiate(*t, Vector3{3, 4, 0});
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc, h);
    EXPECT_EQ(hc->inner.Get(), copy->GetChild(0)) << "inner reference goes to the copy's child";
    EXPECT_EQ(hc->outer.Get(), outside) << "reference outside the tree stays";
    EXPECT_EQ(hc->self.Get(), hc);
    EXPECT_EQ(hc->list[0].Get(), copy->GetChild(0));
    EXPECT_EQ(hc->list[1].Get(), outside);
    EXPECT_EQ(h->inner.Get(), spawnPoint) << "the template is untouched";
    EXPECT_EQ(copy->GetPosition(), (Vector3{3, 4, 0}));
    EXPECT_EQ(copy->GetChild(0)->scene(), &scene());
}

TEST_F(LifecycleTest, SceneReloadKeepsOnlyStaticsAndTemplates) {
    Statics::counter = 0;
    GameObject* t = runtime->CreateTemplate("level");
    t->AddComponent<CountOnAwake>();
    // The builder is kept and run again on the reload, so what it captures, here t, has to live
    // until then. Each run wakes one manager and one copy, hence 2 × 2 = 4 in the counter.
    runtime->RegisterScene("Game", [&](Scene& s) {
        s.CreateObject("Managers")->AddComponent<CountOnAwake>();
        Instantiate(*t, nullptr); // goes into the scene being built, woken with it
    });
    ASSERT_TRUE(runtime->LoadSceneNow("Game"));
    Ref<GameObject> managers = scene().Find("Managers");
    ASSERT_TRUE(managers);
    EXPECT_EQ(managers->GetComponent<CountOnAwake>()->local, 1);

    SceneManager::LoadScene("Game");
    EXPECT_TRUE(managers) << "the load waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(managers) << "the old scene's objects are gone";
    ASSERT_NE(scene().Find("Managers"), nullptr);
    EXPECT_EQ(scene().Find("Managers")->GetComponent<CountOnAwake>()->local, 1) << "fresh fields";
    EXPECT_EQ(Statics::counter, 4) << "statics survive: two managers and two level copies woke";
    // The copy is found under its template's name; the template itself isn't part of the scene.
    EXPECT_NE(scene().Find("level"), nullptr);
    EXPECT_EQ(t->GetComponent<CountOnAwake>()->local, 0) << "templates survive, never woken";
}

TEST_F(LifecycleTest, UnknownSceneLogsOneLineAndKeepsTheCurrentOne) {
    LoadScene("Menu", [](Scene& s) { s.CreateObject("x"); });
    // Drops what loading Menu may have logged. The second frame below would reveal a failed
    // request that is tried again.
    log.Clear();
    SceneManager::LoadScene("Nowhere");
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("'Nowhere'"), std::string::npos);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenReplaces) {
    runtime->RegisterScene("Next", [](Scene& s) { s.CreateObject("n"); });
    LoadScene("First", [](Scene& s) { s.CreateObject("f"); });
    // The load takes two frames: after the first, progress has moved but the old scene is still
    // active; the second swaps. op outlives the swap and can still be read.
    auto op = SceneManager::LoadSceneAsync("Next");
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, 0.f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Next");
}

TEST_F(LifecycleTest, TimeScaleIsOneWhenASceneStarts) {
    LoadScene("Game", [](Scene&) {});
    runtime->time().SetTimeScale(0);
    runtime->RegisterScene("Menu", [](Scene&) {});
    SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(runtime->time().timeScale(), 1.f);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        DORVEL_COMPONENT(Counter)
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Counter* c = nullptr;
    LoadScene("S", [&](Scene& s) { c = s.CreateObject("O")->AddComponent<Counter>(); });
    Frames(1); // Start
    // The first frame's 1/60 s is shorter than a step and carries over. The 60 that follow bring
    // the total to 61/60 s, or 50.8 steps, so 50 is reached with room on both sides instead of on
    // a rounding edge.
    c->steps = 0;
    Frames(60);
    EXPECT_EQ(c->steps, 50) << "one second of 0.02 s steps";
    runtime->time().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(c->steps, 50);
}

// The runtime keeps its lists of components between frames; whatever changes the tree, the next
// frame's Updates still run in hierarchy order (depth first, components in order), with every new
// component started first and every removed or hidden one left out.
TEST_F(LifecycleTest, UpdatesKeepHierarchyOrderWhateverChangesTheTree) {
    std::map<std::string, GameObject*> at;
    // Registers the object by id so that later cases can get at it. A parent has to be added
    // before its child: at[] gives null for an unknown id, which would make the child a root.
    auto add = [&](Scene& s, const std::string& id, GameObject* parent) {
        GameObject* o = s.CreateObject(id, parent);
        auto* r = o->AddComponent<Recorder>();
        r->id = id;
        r->logUpdates = true;
        at[id] = o;
        return o;
    };
    LoadScene("S", [&](Scene& s) {
        add(s, "A", nullptr);
        add(s, "A1", at["A"]);
        add(s, "B", nullptr);
        add(s, "B1", at["B"]);
        add(s, "C", nullptr);
    });
    GameObject* spawn = CreateTemplate("T");
    spawn->AddComponent<Recorder>()->id = "T";
    spawn->GetComponent<Recorder>()->logUpdates = true;

    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> updates; // of the frame after the change
    };
    // The changes add up, so the rows can't be reordered. The copy goes behind A1 as A's last
    // child; A1 moved to C comes after C; the second Recorder on A runs before A's children.
    // Destroying B has to stay last, because at["B"] is not to be used afterwards.
    const Case cases[] = {
        {"nothing", [] {}, {"A", "A1", "B", "B1", "C"}},
        {"copy under the first object", [&] { Instantiate(*spawn, at["A"]); }, {"A", "A1", "T", "B", "B1", "C"}},
        {"object hidden", [&] { at["B"]->SetActive(false); }, {"A", "A1", "T", "C"}},
        {"shown again: back in its place", [&] { at["B"]->SetActive(true); }, {"A", "A1", "T", "B", "B1", "C"}},
        {"moved under another", [&] { at["A1"]->SetParent(at["C"]); }, {"A", "T", "B", "B1", "C", "A1"}},
        {"component added to an early object",
         [&] {
             auto* r = at["A"]->AddComponent<Recorder>();
             r->id = "A+";
             r->logUpdates = true;
         },
         {"A", "A+", "T", "B", "B1", "C", "A1"}},
        {"object destroyed", [&] { Destroy(at["B"]); }, {"A", "A+", "T", "C", "A1"}},
    };
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1); // a destroy takes effect at the end of this frame
        // Clears away the frame in which the change took effect; the next one shows the settled
        // order.
        gEvents.clear();
        Frames(1);
        std::vector<std::string> updates;
        // ":Update" is 7 characters long; cutting it off leaves the id, and entries of other hooks
        // drop out.
        for (const std::string& e : gEvents)
            if (e.size() > 7 && e.compare(e.size() - 7, 7, ":Update") == 0)
                updates.push_back(e.substr(0, e.size() - 7));
        EXPECT_EQ(updates, c.updates);
    }
}

// Delayed calls and late-enabled components join lists built frames before.
TEST_F(LifecycleTest, LateDelayedCallsAndLateEnabledComponentsRunAfterQuietFrames) {
    GameObject* o = nullptr;
    LoadScene("S", [&](Scene& s) {
        o = s.CreateObject("O");
        s.CreateObject("Hidden")->SetActive(false);
    });
    auto* late = o->AddComponent<Recorder>();
    late->id = "late";
    late->enabled = false;
    Frames(30); // nothing waits and nothing changes
    int calls = 0;
    late->Invoke([&] { ++calls; }, 0.1f);
    gEvents.clear();
    // 0.1 s is 6 frames, which leaves one to spare. The call runs although its component is
    // disabled.
    Frames(7);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gEvents.empty()); // disabled: no Start
    // Turning enabled on gives Start alone in the next frame: no OnEnable is listed, and Update
    // isn't logged because logUpdates is off.
    late->enabled = true;
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"late:Start"}));
}
