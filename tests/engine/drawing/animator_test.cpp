/*
 * Steps an Animator through hand-picked times or whole runtime frames and checks the current clip,
 * the clip time and the events that came out. Make loads a scene whose single object carries both
 * a Listener and the Animator. An event in a clip calls the Listener operation of the same name,
 * which appends to calls, and TakeCalls hands that list over and empties it. Both pointers are
 * null until Make has run, so each test starts with it.
 */
#include "support/runtime_fixture.h"

#include "engine/drawing/animation_phase.h"
#include "platform/animator.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

// Records the animation events it receives, by operation name.
class Listener : public Component {
    DORVEL_COMPONENT(Listener)
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

    // Registers one operation per name. The lambdas keep the pointer to the string literal, which
    // stays valid for the whole program. A name outside this list has no operation on the object,
    // which the test for missing operations relies on.
    void fields(Fields& f) override {
        for (const char* name : {"A", "B", "End", "Start", "Attack"})
            f.Operation(name, std::function<void()>([this, name] {
                            calls.push_back(name);
                            // The call is recorded before the hook runs, so a hook that switches
                            // the clip still leaves the event that triggered it in the list.
                            if (onCall) onCall(name);
                        }));
    }
};

AnimationClip Clip(std::string name, float lengthSec, bool loop, std::vector<AnimationEvent> events) {
    AnimationClip c;
    c.name = std::move(name);
    c.lengthSec = lengthSec;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

class AnimatorTest : public RuntimeFixture {
protected:
    // The order of states matters, since the first one whose flags hold is chosen. The builder
    // moves both arguments out, so it can fill only one animator per call.
    void Make(std::vector<AnimationClip> clips, std::vector<AnimatorState> states) {
        LoadScene("S", [&](Scene& s) {
            GameObject* o = s.CreateObject("Slimer");
            listener = o->AddComponent<Listener>();
            animator = o->AddComponent<Animator>();
            animator->clips = std::make_shared<const std::vector<AnimationClip>>(std::move(clips));
            animator->states = std::move(states);
        });
    }
    // Moves this animator alone by an exact number of seconds, without a runtime frame, so a test
    // can land precisely on an event or on the end of a clip.
    void Advance(float sec) { engine::AdvanceAnimator(*animator, sec); }
    // Leaves the list empty, so each check sees only the calls made since the one before.
    std::vector<std::string> TakeCalls() { return std::exchange(listener->calls, {}); }

    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingStartEndAndWraps) {
    Make({Clip("Loop", 1, true, {{0, "Start"}, {0.5f, "A"}, {1, "End"}})}, {{"Loop", {}}});
    struct Step {
        float sec;
        Calls calls;
        float timeAfter;
    };
    // The rows share one animator, so each starts where the last one ended. The wrapping row goes
    // from 0.5 to 1.25: it leaves A at 0.5, passes End at 1, starts over with Start and stands at
    // 0.25. The last row goes from 0.25 to 2.75, crossing the end twice.
    const Step steps[] = {
        {0.25f, {"Start"}, 0.25f},
        {0.25f, {}, 0.5f}, // an event fires once the clip time leaves it
        {0, {}, 0.5f},     // time standing still fires nothing
        {0.25f, {"A"}, 0.75f},
        {0.25f, {"End"}, 0}, // lands on the end: the next pass starts at 0
        {0.5f, {"Start"}, 0.5f},
        {0.75f, {"A", "End", "Start"}, 0.25f},                          // across the wrap
        {2.5f, {"A", "End", "Start", "A", "End", "Start", "A"}, 0.75f}, // a long frame wraps twice
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        Advance(steps[i].sec);
        EXPECT_EQ(TakeCalls(), steps[i].calls);
        EXPECT_NEAR(animator->clipTimeSec(), steps[i].timeAfter, 1e-5);
    }
}

TEST_F(AnimatorTest, NonLoopingClipStopsAtItsEnd) {
    Make({Clip("Once", 1, false, {{0, "Start"}, {1, "End"}})}, {{"Once", {}}});
    Advance(0.5f);
    // 0.5 + 0.75 would be 1.25, but the time is held at the length of 1, and End fires on arrival
    // although the time does not move past it.
    Advance(0.75f);
    EXPECT_EQ(TakeCalls(), (Calls{"Start", "End"}));
    EXPECT_FLOAT_EQ(animator->clipTimeSec(), 1);
    Advance(1);
    Advance(1);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FLOAT_EQ(animator->clipTimeSec(), 1);
    // Play starts it over.
    animator->Play("Once");
    Advance(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"Start"}));
}

TEST_F(AnimatorTest, FlagsChooseTheFirstStateThatHolds) {
    // Idle has no conditions and therefore always holds, so it has to come last as the fallback.
    // Attack also asks for hurt to be false.
    Make({Clip("Idle", 1, true, {{0, "A"}}), Clip("Attack", 0.5f, false, {{0, "Attack"}}),
          Clip("Hurt", 1, true, {{0, "B"}})},
         {{"Hurt", {{"hurt", true}}}, {"Attack", {{"attack", true}, {"hurt", false}}}, {"Idle", {}}});
    Advance(0.3f);
    EXPECT_EQ(animator->currentClip()->name, "Idle");
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));

    animator->SetBool("attack", true);
    EXPECT_TRUE(animator->GetBool("attack"));
    EXPECT_FALSE(animator->GetBool("never set"));
    Advance(0.1f);
    EXPECT_EQ(animator->currentClip()->name, "Attack");
    EXPECT_EQ(TakeCalls(), (Calls{"Attack"})); // entered at 0
    EXPECT_NEAR(animator->clipTimeSec(), 0.1f, 1e-6);

    animator->SetBool("hurt", true); // the first state wins, whatever follows
    Advance(0.1f);
    EXPECT_EQ(animator->currentClip()->name, "Hurt");

    animator->SetBool("hurt", false); // back to Attack, from its start
    Advance(0.1f);
    EXPECT_EQ(animator->currentClip()->name, "Attack");
    // Nothing was taken since Hurt began, so the list holds B from entering Hurt and then Attack
    // from entering that clip a second time.
    EXPECT_EQ(TakeCalls(), (Calls{"B", "Attack"}));

    // Setting a flag to the value it has keeps the clip where it is.
    animator->SetBool("attack", true);
    Advance(0.1f);
    // 0.1 from the step after re-entry plus 0.1 now. A restart would have left the time at 0.1.
    EXPECT_NEAR(animator->clipTimeSec(), 0.2f, 1e-6);
}

TEST_F(AnimatorTest, PlayOverridesTheStatesUntilAFlagChanges) {
    Make({Clip("Idle", 1, true, {{0, "A"}}), Clip("Caption", 1, true, {{0, "B"}})}, {{"Idle", {}}});
    Advance(0.2f);
    animator->Play("Caption");
    Advance(0.2f);
    Advance(0.2f);
    EXPECT_EQ(animator->currentClip()->name, "Caption");
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
    // No state mentions this flag, yet changing it is enough to end the override and let the
    // states choose again.
    animator->SetBool("anything", true);
    Advance(0.2f);
    EXPECT_EQ(animator->currentClip()->name, "Idle");

    // An unknown name is logged and the clip that was playing stays current.
    animator->Play("Missing");
    EXPECT_TRUE(log.ContainsText("Play('Missing'): no such clip"));
    EXPECT_EQ(animator->currentClip()->name, "Idle");
}

TEST_F(AnimatorTest, EventCanSwitchTheClipMidway) {
    Make({Clip("First", 1, true, {{0.2f, "A"}, {0.4f, "B"}}), Clip("Second", 1, true, {{0, "Start"}})},
         {{"First", {}}});
    // The hook runs inside Advance, so Play changes the clip while the events of the old one are
    // still being worked through. The step of 0.5 would cover both A at 0.2 and B at 0.4, but the
    // rest of First is dropped.
    listener->onCall = [this](const std::string& name) {
        if (name == "A") animator->Play("Second");
    };
    Advance(0.5f); // B is never reached: A switched to Second
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
    EXPECT_EQ(animator->currentClip()->name, "Second");
    Advance(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"Start"}));
}

TEST_F(AnimatorTest, SpriteAndScaleKeysShowTheClipTime) {
    Sprite open, closed;
    AnimationClip c = Clip("Blink", 1, true, {});
    // Sprite keys hold until the next key, while scale keys are interpolated. At 0.5 the scale is
    // (0.5 - 0.25) / (0.75 - 0.25) = 0.5 of the way from (1, 1) to (2, 3), which gives (1.5, 2).
    c.sprites = {{0, &open}, {0.5f, &closed}};
    c.scales = {{0.25f, {1, 1, 1}}, {0.75f, {2, 3, 1}}};
    Make({c}, {{"Blink", {}}});
    // The renderer joins the object after the scene has loaded, and the first step already has to
    // write to it.
    auto* sr = animator->gameObject().AddComponent<SpriteRenderer>();
    struct Step {
        float sec;
        const Sprite* sprite;
        Vector3 scale;
    };
    const Step steps[] = {
        {0.1f, &open, {1, 1, 1}},      // before the first scale key: the first key
        {0.4f, &closed, {1.5f, 2, 1}}, // 0.5: halfway between the scale keys
        {0.4f, &closed, {2, 3, 1}},    // 0.9: after the last key
        {0.2f, &open, {1, 1, 1}},      // 0.1 of the next pass
    };
    for (const Step& s : steps) {
        Advance(s.sec);
        SCOPED_TRACE(animator->clipTimeSec());
        EXPECT_EQ(sr->sprite, s.sprite);
        Vector3 scale = animator->gameObject().GetLocalScale();
        EXPECT_NEAR(scale.x, s.scale.x, 1e-5);
        EXPECT_NEAR(scale.y, s.scale.y, 1e-5);
    }
}

TEST_F(AnimatorTest, FramesAdvanceByScaledOrRealTimeAndSpeed) {
    Make({Clip("Loop", 10, true, {})}, {{"Loop", {}}});
    runtime->time().SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(animator->clipTimeSec(), 0);
    animator->useUnscaledTime = true;
    animator->speed = 2;
    // 30 frames are half a second at 60 frames a second, and speed 2 doubles that to 1. The clip
    // is 10 seconds long so that no wrap blurs the result.
    Frames(30);
    EXPECT_NEAR(animator->clipTimeSec(), 1, 1e-4);
    animator->enabled = false;
    Frames(30);
    EXPECT_NEAR(animator->clipTimeSec(), 1, 1e-4);
}

TEST_F(AnimatorTest, FramesFireEventsOnTheObjectAndMissingOperationsAreLogged) {
    Make({Clip("Laser", 1, true, {{0, "A"}, {0.5f, "NoSuchOperation"}})}, {{"Laser", {}}});
    // 45 frames reach 0.75, past both events. The next 60 reach 1.75, which wraps once and so
    // calls A one more time.
    Frames(45);
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
    EXPECT_TRUE(log.ContainsText("no component has operation 'NoSuchOperation'"));
    Frames(60);
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
    animator->gameObject().SetActive(false);
    Frames(120);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(AnimatorTest, StateWithUnknownClipPlaysNothing) {
    // The state name is misspelt on purpose. The state has no conditions and is chosen, but its
    // clip cannot be found, and Idle is not used in its place.
    Make({Clip("Idle", 1, true, {{0, "A"}})}, {{"Idel", {}}});
    Advance(0.5f);
    EXPECT_EQ(animator->currentClip(), nullptr);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(log.ContainsText("state clip 'Idel' is not among its clips"));
}

} // namespace
