#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace menu {

/// A world button: remembers the chosen world and titles its level panel after "World".
class WorldBUttonSC final : public platform::Component {
    DORVEL_COMPONENT(WorldBUttonSC)
public:
    platform::Ref<platform::Text> title;

    void ChangeWorldPref(int world);
    void ChangeTitleForest();
    void ChangeTitleIceLandy();

    void fields(platform::Fields& f) override;

private:
    void SetTitle();
};

} // namespace menu
