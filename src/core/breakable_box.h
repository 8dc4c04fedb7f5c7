#pragma once

#include "platform/component.h"

namespace core {

/// Marks a box the character breaks by bouncing on it.
class BreakableBox final : public platform::Component {
    DORVEL_COMPONENT(BreakableBox)
};

} // namespace core
