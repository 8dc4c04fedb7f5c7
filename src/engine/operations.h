#pragma once

#include "platform/component.h"

#include <string_view>

namespace engine {

/// Calls the operation `name` of `c` as listed by its `fields` (without argument). False when the
/// component lists no such operation.
bool CallOperation(platform::Component& c, std::string_view name);
/// Calls the one-integer operation `name` of `c`; falls back to the no-argument form. False when absent.
bool CallOperation(platform::Component& c, std::string_view name, int argument);
/// Calls `name` on the first component of `object` that lists it. False when none does.
bool CallOperationOn(platform::GameObject& object, std::string_view name);

} // namespace engine
