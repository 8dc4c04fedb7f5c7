#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace menu {

/// The daily reward popup: shows the streak, pays 25 coins on a claim, closes itself after 15 s.
class DailyReward final : public platform::Component {
    DORVEL_COMPONENT(DailyReward)
public:
    platform::Ref<platform::Text> dailyRewardDayCounterText;
    float timer = 0;

    static constexpr int kReward = 25;
    static constexpr float kAutoCloseSec = 15;

    void ClaimButton();
    void WatchAdButton();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Close();
};

} // namespace menu
