#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// RGBA pixels, 8 bits a channel, row 0 at the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xAABBGGRR (bytes R, G, B, A in memory order)

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    }
};

/// A picture the game draws. Its pixels are painted on first use by a backend that shows them;
/// the headless backend never paints. Sprites live for the whole process.
struct Sprite {
    std::string name;
    int widthPx = 64;
    int heightPx = 64;
    float pixelsPerUnit = 64; ///< world size = pixels / pixelsPerUnit
    Vector2 pivot{0.5f, 0.5f};
    /// Nine-slice borders in pixels (left, bottom, right, top) for UI panels; 0 = stretch whole.
    int border[4] = {0, 0, 0, 0};
    std::function<void(Bitmap&)> paint; ///< fills an image of widthPx × heightPx

    Vector2 worldSize() const { return {widthPx / pixelsPerUnit, heightPx / pixelsPerUnit}; }
};

/// Orthographic camera. The main camera is the one on the object named "Main Camera".
class Camera final : public Component {
    DORVEL_COMPONENT(Camera)
public:
    float orthographicSize = 5; ///< half the view's height in world units
    Color backgroundColor = Color::Rgb(40, 44, 52);

    /// Screen width over height.
    float aspect() const;
    /// Pixel (origin bottom-left) to world; `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The camera of the current scene's "Main Camera" object, or null.
    static Camera* main();

    void fields(Fields& f) override;
};

/// Draws a sprite at its object's transform, scaled by the world scale.
class SpriteRenderer final : public Component {
    DORVEL_COMPONENT(SpriteRenderer)
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    /// World size before the object's scale; (0, 0) = the sprite's own size.
    Vector2 size;

    void fields(Fields& f) override;
};

/// A straight line between two world points.
class LineRenderer final : public Component {
    DORVEL_COMPONENT(LineRenderer)
public:
    Vector3 points[2];
    float width = 0.1f;
    Color color = Color::White();
    const Sprite* sprite = nullptr; ///< stretched along the line when set
    int sortingOrder = 0;

    void SetPosition(int index, Vector3 p) { points[index & 1] = p; }
    Vector3 GetPosition(int index) const { return points[index & 1]; }

    void fields(Fields& f) override;
};

} // namespace platform
