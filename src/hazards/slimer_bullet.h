#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/physics.h"

namespace hazards {

/// A slime shot: kills the character it touches; bursts on slime boxes, locked frames and falling
/// boxes, then sinks through everything; fades out and goes after passing a "SlimerBoxPre" area.
class SlimerBullet final : public platform::Component {
    DORVEL_COMPONENT(SlimerBullet)
public:
    /// The splash picture, hidden until the burst.
    platform::Ref<platform::GameObject> Slime;

    bool isFading() const { return isslimer; }
    float opacity() const { return decreaseSlimer; }

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

private:
    void DeathSlimer();
    void SetSlime();
    void Death();
    void SetOpacity(platform::GameObject* o, float alpha);
    platform::Task StartLoading();
    platform::Task StartBlur();
    platform::Task StartLoadingFrameAndBreakbox();
    platform::Task ParticalTimer();

    platform::Vector3 ChangeScale{1, 1, 1};
    float decreaseSlimer = 1;
    bool isslimer = false;
};

} // namespace hazards
