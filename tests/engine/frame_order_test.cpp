// The frame order that docs/runtime.md writes down, recorded over the first frames of a small scene:
// fixed step and its contacts, starts, updates, sequences and delayed calls, drawing, then removals.

#include "support/runtime_fixture.h"

#include "backends/headless/frame_time.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/task.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> gPhases;
int gFrame = 0;

void Note(const std::string& what) { gPhases.push_back(std::to_string(gFrame) + ":" + what); }

class PhaseRecorder : public Component {
    DORVEL_COMPONENT(PhaseRecorder)
public:
    Ref<GameObject> doomed; // destroyed in the second frame's Update

protected:
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnTriggerEnter2D(Collider2D&) override { Note("TriggerEnter"); }
    void Update() override {
        Note("Update");
        if (gFrame == 1) {
            StartCoroutine(Sequence());
            Invoke([] { Note("Invoke"); }, 0.01f); // falls due in the second frame
        }
        if (gFrame == 2 && doomed) Destroy(doomed.Get());
    }

private:
    Task Sequence() {
        Note("Sequence begins");
        co_await NextFrame{};
        Note("Sequence resumes");
    }
};

class DestroyNote : public Component {
    DORVEL_COMPONENT(DestroyNote)
protected:
    void OnDestroy() override { Note("OnDestroy"); }
};

class FrameOrder : public testing_support::RuntimeFixture {};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
    gPhases.clear();
    gFrame = 0;
    LoadScene("Order", [](Scene& s) {
        GameObject* zone = s.CreateObject("Zone");
        zone->AddComponent<BoxCollider2D>()->isTrigger = true;
        GameObject* ball = s.CreateObject("Ball");
        ball->AddComponent<Rigidbody2D>()->gravityScale = 0;
        ball->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* recorder = ball->AddComponent<PhaseRecorder>();
        GameObject* doomed = s.CreateObject("Doomed");
        doomed->AddComponent<DestroyNote>();
        recorder->doomed = doomed;
    });
    runtime->onDraw = [] { Note("Draw"); };
    runtime->onEndOfFrame = [] { Note("EndOfFrame"); };
    for (gFrame = 1; gFrame <= 2; ++gFrame) runtime->Frame(headless::kFrameSec);

    // The first frame's 1/60 s is less than a physics step (0.02 s); the second frame takes one.
    const std::vector<std::string> expected = {
        "1:Start",        "1:Update", "1:Sequence begins",  "1:Draw",   "1:EndOfFrame", "2:FixedUpdate",
        "2:TriggerEnter", "2:Update", "2:Sequence resumes", "2:Invoke", "2:Draw",       "2:OnDestroy",
        "2:EndOfFrame",
    };
    EXPECT_EQ(gPhases, expected);
}

} // namespace
