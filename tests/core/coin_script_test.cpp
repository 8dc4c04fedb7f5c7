#include "core/coin_script.h"

#include "platform/time.h"
#include "play_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;
using testing_support::PlayFixture;

class CoinScriptTest : public PlayFixture {
protected:
    // The character drops straight through a coin onto a floor.
    void FloorPlayerAndCoin() {
        AddBlock("Floor", "Untagged", {0, -3});
        AddPlayer({0, 0});
        AddCoin({0, -1.5f});
    }
    bool Shown(const char* name) {
        GameObject* o = FindByPath(name);
        return o && o->activeSelf();
    }
    GameObject* FindByPath(const char* name) {
        for (const auto& r : scene().roots())
            if (r->name == name) return r.get();
        return nullptr;
    }
};

TEST_F(CoinScriptTest, LastCoinHoldsPlayAndShowsTheLevelEndPopup) {
    prefs.SetInt("Vibration", 1);
    FloorPlayerAndCoin();
    levels = {level, level}; // not the last level of the list, which would end its world
    Start();
    Ref<GameObject> coin = Placed("Coin");
    core::ScoreManager* score = core::Managers::Score();
    ASSERT_TRUE(RunUntil([&] { return score->coinCounter == 1; }, 120));
    EXPECT_FALSE(core::Managers::Game()->isGameActive);
    EXPECT_TRUE(Shown("levelEndPopup"));
    EXPECT_FALSE(Shown("worldEndPanel"));
    EXPECT_FALSE(Shown("inGameUI"));
    // The coin is switched off at once, its effect shows, and it cannot count again.
    EXPECT_FALSE(coin->GetComponent<CircleCollider2D>()->enabled);
    EXPECT_FALSE(coin->GetComponent<SpriteRenderer>()->enabled);
    EXPECT_TRUE(coin->GetChild(0)->activeSelf());
    EXPECT_EQ(vibration.calls, std::vector<std::int64_t>{100});
    Frames(1);
    EXPECT_FLOAT_EQ(GetTime().timeScale(), 0);
    // Its removal waits in scaled time, which the win stopped.
    Frames(120);
    EXPECT_TRUE(coin);
    EXPECT_EQ(score->coinCounter, 1);
}

TEST_F(CoinScriptTest, ACoinBeforeTheLastLeavesPlayRunningAndGoesAfterASecond) {
    FloorPlayerAndCoin();
    AddCoin({5, 3});
    Start();
    Ref<GameObject> coin = Placed("Coin");
    core::ScoreManager* score = core::Managers::Score();
    ASSERT_TRUE(RunUntil([&] { return score->coinCounter == 1; }, 120));
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
    EXPECT_FALSE(Shown("levelEndPopup"));
    Frames(62);
    EXPECT_FALSE(coin);
}

// Each world ends at its own last level, found from the templates' world numbers wherever the
// list puts it; the game's last level ends world 3.
TEST_F(CoinScriptTest, TheFirstWinOfAWorldsLastLevelShowsTheWorldEndPanel) {
    struct Case {
        const char* what;
        std::vector<int> worlds; ///< the world of each level of the list
        int current;
        const char* worldKey;
    };
    const Case cases[] = {
        {"last of world 1", {1, 1, 2, 3}, 1, "World1C"},
        {"last of world 2", {1, 2, 2, 3}, 2, "World2C"},
        {"the game's last level", {1, 2, 3, 3}, 3, "World3C"},
        {"a list of world 1 only ends world 1", {1, 1, 1}, 2, "World1C"},
        {"an ordinary level", {1, 1, 2, 3}, 0, nullptr},
        {"the first of world 2", {1, 2, 2, 3}, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* k : {"World1C", "World2C", "World3C"}) ASSERT_FALSE(prefs.HasKey(k));
        // Two runs: the first win of the world shows its end, the second the ordinary popup.
        for (int run = 0; run < 2; ++run) {
            levels.clear();
            for (size_t i = 0; i < c.worlds.size(); ++i) {
                GameObject* t = runtime->CreateTemplate("level" + std::to_string(i));
                t->AddComponent<core::LevelCompleteScript>()->worldValue = c.worlds[i];
                if (static_cast<int>(i) == c.current) level = t;
                levels.push_back(t);
            }
            FloorPlayerAndCoin();
            sizeOfFirstArena = static_cast<int>(std::count(c.worlds.begin(), c.worlds.end(), 1));
            prefs.SetInt("CurrentLevel", c.current);
            Start();
            ASSERT_TRUE(RunUntil([&] { return !core::Managers::Game()->isGameActive; }, 120));
            bool worldEnd = c.worldKey && run == 0;
            EXPECT_EQ(Shown("worldEndPanel"), worldEnd) << run;
            EXPECT_EQ(Shown("levelEndPopup"), !worldEnd) << run;
            for (const char* k : {"World1C", "World2C", "World3C"})
                EXPECT_EQ(prefs.HasKey(k), c.worldKey && std::string(k) == c.worldKey) << k;
        }
        prefs = testing_support::MemoryPrefs();
    }
}

TEST_F(CoinScriptTest, ANestedCoinCountsWhenTakenButWasNotCounted) {
    AddBlock("Floor", "Untagged", {0, -3});
    AddPlayer({0, 0});
    GameObject* group = level->CreateChild("Group");
    AddCoin({0, -1.5f}, group);
    AddCoin({6, 3});
    Start();
    core::ScoreManager* score = core::Managers::Score();
    ASSERT_TRUE(RunUntil([&] { return score->coinCounter == 1; }, 120));
    EXPECT_EQ(score->coinsInGame, 1);
    // The counts met at this pickup, so it wins although the counted coin is still there.
    EXPECT_FALSE(core::Managers::Game()->isGameActive);
}
