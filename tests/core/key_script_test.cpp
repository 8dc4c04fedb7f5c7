/*
 * Drops the player through a key and checks what the pickup does to the placed level: frames
 * directly under it vanish with a short effect each, deeper ones stay, and the key removes itself.
 */
#include "core/key_script.h"

#include "core/frame_script.h"
#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

class KeyScriptTest : public PlayFixture {};

TEST_F(KeyScriptTest, KeyOpensTheFramesOfThePlacedLevelThenGoes) {
    prefs.SetInt("Vibration", 1);
    GameObject* effect = runtime->CreateTemplate("FrameEffect");
    AddBlock("Frame", "Frame", {4, 2}, {1.2f, 1.2f})->AddComponent<core::FrameScript>();
    AddBlock("Frame", "Frame", {-4, 2}, {1.2f, 1.2f})->AddComponent<core::FrameScript>();
    GameObject* group = level->CreateChild("Group");
    // It carries the same tag but hangs below Group, which tells a search of direct children from
    // a search of the whole tree.
    AddBlock("DeepFrame", "Frame", {0, 4}, {1.2f, 1.2f}, group);
    AddBlock("Floor", "Untagged", {0, -3});
    GameObject* key = level->CreateChild("Key");
    key->tag = "Key";
    key->SetLocalPosition({0, -1.5f, 0});
    auto* trigger = key->AddComponent<CircleCollider2D>();
    // As a trigger the key reports the touch without stopping the fall.
    trigger->isTrigger = true;
    trigger->radius = 0.3f;
    key->AddComponent<core::KeyScript>();
    AddPlayer({0, 0});
    Start();
    // The managers exist only after Start, yet this must be set before the player reaches the key.
    core::Managers::Spawn()->framePartical = effect;
    // A Ref reads as null once its object is destroyed, so the loop below can wait on it.
    Ref<GameObject> theKey = Placed("Key");
    Ref<GameObject> deep = Placed("DeepFrame");
    ASSERT_TRUE(RunUntil([&] { return !theKey; }, 120));
    int frames = 0;
    for (const auto& child : placed()->children()) frames += child->CompareTag("Frame");
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(deep); // below another child: stays
    EXPECT_EQ(vibration.calls, std::vector<std::int64_t>{100});
    EXPECT_TRUE(log.ContainsText("key touched"));
    // One effect per frame, each gone a second later.
    int effects = 0;
    for (const auto& r : scene().roots()) effects += r->name == "FrameEffect";
    EXPECT_EQ(effects, 2);
    Frames(61);
    effects = 0;
    for (const auto& r : scene().roots()) effects += r->name == "FrameEffect";
    EXPECT_EQ(effects, 0);
}
