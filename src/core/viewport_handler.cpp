/*
 * Computes the camera's orthographic size from `UnitsSize` and the aspect ratio, then derives the
 * view's extent and its anchor points from that size and the object's position. Awake does this
 * with the `UnitsSize` of that moment. Start then only replaces `UnitsSize`, so the new value does
 * not reach the camera or the anchors until ComputeResolution runs again.
 */
#include "core/viewport_handler.h"

#include "core/level_manager.h"
#include "platform/drawing.h"
#include "platform/scene.h"

namespace core {

ViewportHandler* ViewportHandler::Instance = nullptr;

namespace {
constexpr float kUnmeasuredUnits = 18;
}

void ViewportHandler::Awake() {
    camera = GetComponent<platform::Camera>();
    Instance = this;
    ComputeResolution();
}

void ViewportHandler::OnDestroy() {
    // A newer handler may have taken the pointer over, so only the handler it names clears it.
    if (Instance == this) Instance = nullptr;
}

void ViewportHandler::ComputeResolution() {
    platform::Camera* cam = camera.Get();
    if (!cam) return;
    float aspect = cam->aspect();
    // orthographicSize is half the view's height. With 10 units, Portrait gives size 5. Landscape
    // at aspect 0.5 gives 10 * 2 * 0.5 = 10, so the view is 20 high and 10 wide.
    if (constraint == Constraint::Portrait)
        cam->orthographicSize = UnitsSize * 0.5f;
    else
        cam->orthographicSize = UnitsSize * (1 / aspect) * 0.5f;
    _height = 2 * cam->orthographicSize;
    _width = _height * aspect;
    platform::Vector3 c = gameObject().GetPosition();
    float left = c.x - _width / 2, right = c.x + _width / 2;
    float bottom = c.y - _height / 2, top = c.y + _height / 2;
    _bl = {left, bottom, 0};
    _bc = {c.x, bottom, 0};
    _br = {right, bottom, 0};
    _ml = {left, c.y, 0};
    _mc = {c.x, c.y, 0};
    _mr = {right, c.y, 0};
    _tl = {left, top, 0};
    _tc = {c.x, top, 0};
    _tr = {right, top, 0};
}

void ViewportHandler::GetSize() {
    float distance = 0;
    if (platform::GameObject* managers = platform::FindObject("Managers"))
        if (auto* level = managers->GetComponent<LevelManager>()) distance = level->Distance;
    // The distance is also 0 when the scene has no "Managers" object or that object has no
    // LevelManager.
    UnitsSize = distance == 0 ? kUnmeasuredUnits : distance;
}

void ViewportHandler::fields(platform::Fields& f) {
    f.Field("wireColor", wireColor);
    f.Field("UnitsSize", UnitsSize);
    f.Field("constraint", constraint);
    f.Field("camera", camera);
    f.Field("_width", _width);
    f.Field("_height", _height);
    f.Field("_bl", _bl);
    f.Field("_bc", _bc);
    f.Field("_br", _br);
    f.Field("_ml", _ml);
    f.Field("_mc", _mc);
    f.Field("_mr", _mr);
    f.Field("_tl", _tl);
    f.Field("_tc", _tc);
    f.Field("_tr", _tr);
    f.Operation("ComputeResolution", this, &ViewportHandler::ComputeResolution);
    f.Operation("GetSize", this, &ViewportHandler::GetSize);
}

} // namespace core
