#pragma once

#include "platform/component.h"

namespace hazards {

/// A slime monster spitting shots sideways. Its animation decides the rhythm: it calls `AttackTime`
/// to fire and `DestroyOwn` at the end of its "isEx" animation.
class slimer final : public platform::Component {
    DORVEL_COMPONENT(slimer)
public:
    /// The shot template (carries `SlimerBullet`).
    platform::Ref<platform::GameObject> SlimerBullet;
    /// Launch point: the shot starts here and is pushed along its "right" axis.
    platform::Ref<platform::GameObject> SlimerPosition;
    bool rightDirection = true;

    platform::GameObject* lastShot() const { return spawnedLefttBullet.Get(); }

    void fields(platform::Fields& f) override;

private:
    void AttackTime();
    void DestroyOwn();

    platform::Ref<platform::GameObject> spawnedLefttBullet;
};

} // namespace hazards
