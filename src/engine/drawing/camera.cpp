/*
 * Maps between screen pixels and world units for an orthographic camera, and lists the serialized
 * fields of the camera, sprite and line components. Both mappings share ViewSize, which depends on
 * the current screen size through aspect(), so they undo each other in x and y as long as the
 * screen and the camera stay the same.
 */
#include "platform/drawing.h"

#include "engine/runtime.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace platform {
namespace {

// The view is 2 × orthographicSize high and aspect times that wide, centred on the camera's x/y.
// Rotation of the camera object is not applied: the game's cameras never turn.
Vector2 ViewSize(const Camera& camera) {
    float height = 2 * camera.orthographicSize;
    return {height * camera.aspect(), height};
}

} // namespace

float Camera::aspect() const {
    const Screen& screen = GetScreen();
    // A screen without area counts as square, which avoids a division by zero.
    if (screen.width <= 0 || screen.height <= 0) return 1;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

// The screen centre maps to the camera's position. With a 1920 x 1080 screen and orthographicSize
// 5 the view is 17.78 x 10 units, so pixel x 1440 gives (0.75 - 0.5) * 17.78 = 4.44 units right of
// the camera. The z passed in is a distance from the camera.
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Screen& screen = GetScreen();
    Vector3 eye = gameObject().GetPosition();
    Vector2 view = ViewSize(*this);
    float w = screen.width > 0 ? static_cast<float>(screen.width) : 1;
    float h = screen.height > 0 ? static_cast<float>(screen.height) : 1;
    return {eye.x + (screenPoint.x / w - 0.5f) * view.x, eye.y + (screenPoint.y / h - 0.5f) * view.y,
            eye.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& screen = GetScreen();
    Vector3 eye = gameObject().GetPosition();
    Vector2 view = ViewSize(*this);
    // An orthographicSize of 0 gives an empty view, which cannot be divided by.
    if (view.x == 0 || view.y == 0) return {0, 0, world.z - eye.z};
    return {((world.x - eye.x) / view.x + 0.5f) * static_cast<float>(screen.width),
            ((world.y - eye.y) / view.y + 0.5f) * static_cast<float>(screen.height), world.z - eye.z};
}

// Looks the object up by name on each call; null without a runtime, a scene, that object or a
// Camera on it.
Camera* Camera::main() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    Scene* scene = runtime ? runtime->activeScene() : nullptr;
    if (!scene) return nullptr;
    GameObject* object = scene->Find("Main Camera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

void Camera::fields(Fields& f) {
    f.Field("orthographicSize", orthographicSize);
    f.Field("backgroundColor", backgroundColor);
}

void SpriteRenderer::fields(Fields& f) {
    f.Field("sprite", sprite);
    f.Field("color", color);
    f.Field("flipX", flipX);
    f.Field("flipY", flipY);
    f.Field("sortingOrder", sortingOrder);
    f.Field("size", size);
}

void LineRenderer::fields(Fields& f) {
    f.Field("point0", points[0]);
    f.Field("point1", points[1]);
    f.Field("width", width);
    f.Field("color", color);
    f.Field("sprite", sprite);
    f.Field("sortingOrder", sortingOrder);
}

} // namespace platform
