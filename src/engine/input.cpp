/*
 * Sums the stick and held keys into one horizontal axis clamped to -1..1; opposite keys cancel
 * out.
 */
#include "platform/input.h"

namespace platform {

float Input::GetAxis(std::string_view axis) const {
    if (axis != "Horizontal") return 0;
    float v = stickX_;
    if (GetKey(KeyCode::A) || GetKey(KeyCode::Left)) v -= 1;
    if (GetKey(KeyCode::D) || GetKey(KeyCode::Right)) v += 1;
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}

} // namespace platform
