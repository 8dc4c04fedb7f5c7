#pragma once

#include "platform/component.h"

namespace core {

/// A marker on level pictures; nothing reads it.
class LevelCompleteImageScript final : public platform::Component {
    DORVEL_COMPONENT(LevelCompleteImageScript)
public:
    bool isActive = false;

    void fields(platform::Fields& f) override { f.Field("isActive", isActive); }
};

} // namespace core
