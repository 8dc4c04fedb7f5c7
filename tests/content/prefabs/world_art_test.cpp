// Each world draws its own version of the pieces that change with it (ground, crates, platforms,
// thorns, the turret with its shots, the monster, the breaking effect) and the shared picture of
// everything else.

#include "content/art/sprite_kit.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_loader.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/world_kinds.h"
#include "hazards/turret_script.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/particles.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Building the same JSON under different world numbers and comparing sprite names is the pattern
// behind most of these tests. The names are enough: no picture is compared pixel by pixel.
class WorldArt : public testing_support::RuntimeFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so the sprites are registered before
    // every test body and before any factory asks for one.
    WorldArt() { content::art::RegisterSprites(); }

    // The level's first object after the player and the coin, in `world`.
    GameObject* Build(const std::string& object, int world) {
        // `world` goes into the text as a bare number, the same way a level file states it, so the
        // choice of art is tested through the parser as well.
        std::string text = R"({"worldValue": )" + std::to_string(world) +
                           R"(, "levelAreavalue": 1, "objects": [{"kind": "player", "x": 0, "y": 0},)"
                           R"( {"kind": "coin", "x": 5, "y": 5}, )" +
                           object + "]}";
        content::LevelFile file;
        std::vector<std::string> problems;
        content::ParseLevel(text, "test.json", content::LevelKinds(), file, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
        GameObject* level = content::BuildLevelTemplate(file, content::LevelKinds(), "level_test");
        // A failed build gives null instead of a crash. `SpriteOf` accepts that and the comparison
        // then fails with a readable name.
        return level ? level->GetChild(2) : nullptr;
    }

    static std::string SpriteOf(const GameObject* o) {
        // A null object, a missing renderer and a missing sprite all come back as "(none)". Tests
        // can therefore compare the result directly without checking each step first.
        const auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
        return r && r->sprite ? r->sprite->name : "(none)";
    }
};

} // namespace

TEST_F(WorldArt, PiecesFollowTheLevelsWorld) {
    struct Case {
        const char* object;
        const char* forest;
        const char* ice;
        const char* candy;
    };
    // Where two columns hold the same name, those worlds share the picture. The ice turret, for
    // one, is the forest's `turret_5`, while candy has `turret_5_w3`. A new world-specific picture
    // needs its column changed here.
    const Case cases[] = {
        {R"({"kind": "ground", "x": 0, "y": 0})", "ground_top_w1", "ground_top_w2", "ground_top_w3"},
        {R"({"kind": "box", "x": 0, "y": 0})", "box_w1", "box_w2", "box_w3"},
        {R"({"kind": "breakableBox", "x": 0, "y": 0})", "breakable_box", "breakable_box_w2", "breakable_box_w3"},
        {R"({"kind": "movingGround", "x": 0, "y": 0, "endX": 2, "endY": 0})", "moving_platform", "moving_platform_w2",
         "moving_platform_w3"},
        {R"({"kind": "underground", "x": 0, "y": 0})", "underground_w1", "underground_w2", "underground_w3"},
        {R"({"kind": "wall", "x": 0, "y": 0})", "ground_fill_w1", "ground_fill_w2", "wall_w3"},
        // A wall lying on its side is drawn as the world's ground, never as a stretched pole.
        {R"({"kind": "wall", "x": 0, "y": 0, "width": 6, "height": 0.3})", "ground_fill_w1", "ground_fill_w2",
         "ground_fill_w3"},
        {R"({"kind": "thorns", "x": 0, "y": 0})", "thorns", "thorns_w2", "thorns_w3"},
        {R"({"kind": "turret", "x": 0, "y": 0})", "turret_5", "turret_5", "turret_5_w3"},
        {R"({"kind": "trapSpike", "x": 0, "y": 0})", "spike_base", "spike_base", "spike_base_w3"},
        {R"({"kind": "monster", "x": 0, "y": 0, "endX": 2, "endY": 0})", "monster_walk_1", "monster_ice_walk_1",
         "monster_candy_walk_1"},
        // Shared by every world.
        {R"({"kind": "fallingBox", "x": 0, "y": 0})", "falling_box", "falling_box", "falling_box"},
        {R"({"kind": "octopus", "x": 0, "y": 0, "endX": 2, "endY": 0})", "octopus_1", "octopus_1", "octopus_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Worlds count from 1 and the array from 0, so world 3 reads `expected[2]`, the candy
        // name.
        const char* expected[] = {c.forest, c.ice, c.candy};
        for (int world = 1; world <= 3; ++world) EXPECT_EQ(SpriteOf(Build(c.object, world)), expected[world - 1]);
    }
}

TEST_F(WorldArt, TheCandyTrapRaisesPeppermintTeethOverTheSharedLamps) {
    struct Case {
        int world;
        const char* spike;
    };
    // World 2 is left out of this comparison.
    for (const Case& c : {Case{1, "trap_spike"}, Case{3, "trap_spike_w3"}}) {
        SCOPED_TRACE(c.world);
        GameObject* base = Build(R"({"kind": "trapSpike", "x": 0, "y": 0})", c.world);
        ASSERT_NE(base, nullptr);
        // The spike is read at index 4 and the lamps at 0 to 2, so fewer than five children must
        // end the test here.
        ASSERT_GE(base->childCount(), 5);
        EXPECT_EQ(SpriteOf(base->GetChild(4)), c.spike);
        // The lamps are overlays laid exactly over the base, so every world shares them.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteOf(base->GetChild(i)), "spike_fill_" + std::to_string(i + 1));
    }
}

TEST_F(WorldArt, TheCandyTurretCountsDownOnItsOwnPicturesAndFiresJellyBeans) {
    struct Case {
        int world;
        const char* suffix;
        const char* bullet;
    };
    // The suffix is added to the shared names: index 0 is "turret_5" in world 1 and "turret_5_w3"
    // in world 3. The order of the pictures is the same in both, so the script's indexes mean the
    // same thing in each world.
    for (const Case& c : {Case{1, "", "bullet"}, Case{3, "_w3", "bullet_w3"}}) {
        SCOPED_TRACE(c.world);
        GameObject* turret = Build(R"({"kind": "turret", "x": 0, "y": 0})", c.world);
        ASSERT_NE(turret, nullptr);
        auto* script = turret->GetComponent<hazards::TurretScript>();
        ASSERT_NE(script, nullptr);
        const char* order[] = {"turret_5", "turret_1", "turret_2", "turret_3", "turret_4"};
        ASSERT_EQ(script->turretImages.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            // A picture that was not found would be null, and reading its name would crash; the
            // index in the message tells which one is missing.
            ASSERT_NE(script->turretImages[i], nullptr) << i;
            EXPECT_EQ(script->turretImages[i]->name, std::string(order[i]) + c.suffix);
        }
        // The shot's art is read from the template the script holds, so nothing has to be fired.
        EXPECT_EQ(SpriteOf(script->bulletObject.Get()), c.bullet);
    }
}

TEST_F(WorldArt, EachWorldBreaksIntoItsOwnShards) {
    // These effects do not hang in a level's tree. They come from one shared set with a field per
    // world, which is why this test builds no level.
    const content::EffectTemplates& fx = content::GetEffectTemplates();
    struct Case {
        const GameObject* effect;
        const char* shard;
    };
    for (const Case& c : {Case{fx.breakWorld1.Get(), "wood_shard_1"}, Case{fx.breakWorld2.Get(), "ice_shard_1"},
                          Case{fx.breakWorld3.Get(), "candy_shard_1"}}) {
        ASSERT_NE(c.effect, nullptr);
        const auto* particles = c.effect->GetComponent<ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // The three fatal checks follow the chain from effect to particle system to sprite, so a
        // broken link is reported where it occurs instead of crashing on the next read.
        ASSERT_NE(particles->settings.sprite, nullptr) << c.shard;
        EXPECT_EQ(particles->settings.sprite->name, c.shard);
    }
}
