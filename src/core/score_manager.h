#pragma once

#include "platform/component.h"

namespace core {

/// Coins collected in this run against the coins of the level's template.
class ScoreManager final : public platform::Component {
    DORVEL_COMPONENT(ScoreManager)
public:
    int coinCounter = 0;
    /// Direct children of the level's template tagged "Coin"; nested coins are not counted.
    int coinsInGame = 0;
    int currentLevel = 0;
    /// The current level's template (in the level list), held while counting.
    platform::Ref<platform::GameObject> levelTemplate;

    /// Fills `currentLevel`, `levelTemplate` and `coinsInGame`; runs once at start.
    void GetCoinInLevel();

    void fields(platform::Fields& f) override;

protected:
    /// The level index is known from creation on: GameManager may start first and reads it.
    void Awake() override;
    void Start() override { GetCoinInLevel(); }
};

} // namespace core
