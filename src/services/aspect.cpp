/*
 * Adjusts the main camera and one background a single time, at start, from the measured aspect
 * ratio.
 */
#include "services/aspect.h"

#include "platform/drawing.h"

namespace services {

namespace {
constexpr float kWideEnough = 1.65f;
constexpr float kNarrowOrthographicSize = 12;
constexpr float kBackgroundGrowth = 1.3f;
} // namespace

void Aspect::Start() {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    aspect = cam->aspect();
    // A 16:9 screen (about 1.78) leaves here unchanged; 4:3 (about 1.33) goes on to the wider
    // view.
    if (aspect >= kWideEnough) return;
    cam->orthographicSize = kNarrowOrthographicSize;
    if (platform::GameObject* bg = bg1.Get()) bg->SetLocalScale(bg->GetLocalScale() * kBackgroundGrowth);
}

void Aspect::fields(platform::Fields& f) {
    f.Field("aspect", aspect);
    f.Field("bg1", bg1);
    f.Field("bg2", bg2);
}

} // namespace services
