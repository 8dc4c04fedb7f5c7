#pragma once

#include "platform/component.h"
#include "platform/task.h"
#include "platform/ui.h"

#include <vector>

namespace hud {

/// The display's count of the coins still to take: a level is won when it reaches 0.
class CoinsLeftScript final : public platform::Component {
    DORVEL_COMPONENT(CoinsLeftScript)
public:
    platform::Ref<platform::Text> label;

    void fields(platform::Fields& f) override;

protected:
    void Update() override;
};

/// After a fall into the underground (which reloads the level at once), a short caption where the
/// character went down, fading out over the fresh run. It holds nothing and changes no timing.
class FallCueScript final : public platform::Component {
    DORVEL_COMPONENT(FallCueScript)
public:
    /// The caption's object, hidden until a fall; moved to the fall's place on screen.
    platform::Ref<platform::GameObject> cue;
    platform::Ref<platform::Text> caption;
    float showSec = 1.1f;
    float fadeSec = 0.5f;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;

private:
    platform::Task Fade();
};

/// The level-end popup's cheer: the coins this run earned, and a ring of stars flying out from the
/// crown while the popup opens (in real time: play is held under it).
class LevelEndCheerScript final : public platform::Component {
    DORVEL_COMPONENT(LevelEndCheerScript)
public:
    platform::Ref<platform::Text> coinsText;
    /// Images spread in a ring from their starting place, growing and fading out.
    std::vector<platform::Ref<platform::RectTransform>> stars;
    float burstSec = 0.9f;
    /// How far the ring spreads, across and up / down: flat, so it stays clear of the title above.
    float reachPx = 230;
    float reachUpPx = 70;

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;

private:
    platform::Task Burst();
    std::vector<platform::Vector2> home_;
};

} // namespace hud
