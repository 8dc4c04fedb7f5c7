/*
 * Turns a scene into a flat list of draw commands in screen pixels. World objects are collected in
 * hierarchy order, sorted through small keys and copied out; canvases follow, already sorted, and
 * the focus ring comes last so that it lies on top. Commands go through one Writer, which
 * overwrites last frame's slots, and Finish must run at the end to cut off what is left of a
 * longer list. The working vectors live in one static Scratch, so building is neither reentrant
 * nor fit for several threads.
 */
#include "engine/drawing/draw_list.h"

#include "engine/drawing/canvas_walk.h"
#include "engine/runtime.h"
#include "engine/ui_system.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using platform::Button;
using platform::Camera;
using platform::Canvas;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::LineRenderer;
using platform::ParticleSystem;
using platform::Rect;
using platform::SpriteRenderer;
using platform::Text;
using platform::Vector2;
using platform::Vector3;

// Sorted in place of the much larger DrawCommand. seq is also the index of the command in
// Scratch::world, so the two vectors must grow in step.
struct WorldKey {
    int order;
    int seq; // hierarchy order: makes the sort stable without std::stable_sort's buffer
    bool operator<(const WorldKey& o) const { return order != o.order ? order < o.order : seq < o.seq; }
};

// Kept between frames so that a warm draw list allocates nothing. One list is built at a time, on
// the main loop.
struct Scratch {
    std::vector<DrawCommand> world;
    std::vector<WorldKey> keys;
    std::vector<Canvas*> canvases;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// Hands out the list's commands one by one, reusing each slot (and its text's buffer) from last frame.
class Writer {
public:
    explicit Writer(std::vector<DrawCommand>& commands) : commands_(commands) {}

    // The reference holds only until the next call, which may grow the vector and move its
    // elements.
    DrawCommand& Next() {
        if (count_ == commands_.size()) {
            ++count_;
            return commands_.emplace_back();
        }
        DrawCommand& c = commands_[count_++];
        // The text buffer is moved out before the reset and put back after it; a plain reset would
        // give the slot a fresh string and lose the storage.
        std::string text = std::move(c.text);
        text.clear();
        c = DrawCommand{};
        c.text = std::move(text);
        return c;
    }
    // Drops stale slots: with 120 commands last frame and 90 now, the last 30 would otherwise
    // still be drawn.
    void Finish() { commands_.resize(count_); }

private:
    std::vector<DrawCommand>& commands_;
    size_t count_ = 0;
};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Counter-clockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vector2 Rotate(Vector2 v, float deg) {
    float rad = deg * platform::kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The main camera's mapping from world to screen pixels.
struct View {
    const Camera* camera = nullptr;
    // Screen height over view height: 1080 pixels and orthographicSize 5 give 1080 / 10 = 108.
    float pixelsPerUnit = 0;
    Vector2 screen;

    Vector2 ToScreen(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    // Quads wholly outside the screen are left out; lines are not, a beam may cross the view.
    bool IsVisible(Vector2 center, Vector2 size) const {
        // Half the diagonal is the radius of a circle around the quad, so the test holds at any
        // rotation. A 30 x 40 quad has r = 25: centred at x = -20 it is kept, at x = -26 it is
        // dropped.
        float r = 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
        return center.x + r >= 0 && center.y + r >= 0 && center.x - r <= screen.x && center.y - r <= screen.y;
    }
};

// Gathers the world commands and their keys into the scratch, unsorted. It keeps references to the
// view and the scratch, so both must outlive it.
class WorldCollector {
public:
    WorldCollector(const View& view, Scratch& scratch) : view_(view), scratch_(scratch) {
        scratch_.world.clear();
        scratch_.keys.clear();
    }

    void Walk(const GameObject& o) {
        // An inactive object ends the walk for its whole subtree.
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            if (const auto* sr = ComponentCast<SpriteRenderer>(c.get()))
                AddSprite(o, *sr);
            else if (const auto* line = ComponentCast<LineRenderer>(c.get()))
                AddLine(*line);
            else if (const auto* ps = ComponentCast<ParticleSystem>(c.get()))
                AddParticles(*ps);
        }
        // Children come after their parent's own components, so at equal sorting order a child is
        // drawn over its parent.
        for (const auto& child : o.children()) Walk(*child);
    }

private:
    DrawCommand& Add(int order) {
        // The key is pushed first, while world.size() is still the index the new command is about
        // to get.
        scratch_.keys.push_back({order, static_cast<int>(scratch_.world.size())});
        return scratch_.world.emplace_back();
    }

    void AddSprite(const GameObject& o, const SpriteRenderer& sr) {
        // A fade may run on past zero (a slime shot under the pause popup): it puts no pixels, and a
        // command for it would make a screen at rest look changed every frame.
        if (sr.color.a <= 0) return;
        const platform::Sprite* sprite = sr.sprite;
        // An explicit size replaces the sprite's own and also allows a plain coloured quad without
        // a sprite. The return below leaves a non-null sprite whenever worldSize() is needed.
        bool hasSize = sr.size.x != 0 || sr.size.y != 0;
        if (!sprite && !hasSize) return;
        Vector2 base = hasSize ? sr.size : sprite->worldSize();
        Vector3 scale = o.GetLossyScale();
        // The size stays positive; the sign of the scale goes into the flips below, where a
        // negative scale and a set flip cancel out.
        Vector2 world{base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
        // A negative scale mirrors the picture, as it does the object's children.
        bool flipX = sr.flipX != (scale.x < 0);
        bool flipY = sr.flipY != (scale.y < 0);
        float rotationDeg = o.GetRotationDeg();
        Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
        // Moves from the pivot, which sits at the object's position, to the quad's centre. A
        // sprite 2 units high with pivot y 0 gets an offset of (0.5 - 0) * 2 = 1 upwards, or
        // downwards when flipped. The offset is then rotated with the object, since commands are
        // placed by their centre.
        Vector2 offset{(0.5f - pivot.x) * world.x * (flipX ? -1.f : 1.f),
                       (0.5f - pivot.y) * world.y * (flipY ? -1.f : 1.f)};
        Vector3 position = o.GetPosition();
        Vector2 centerWorld = position.xy() + Rotate(offset, rotationDeg);
        Vector2 center = view_.ToScreen({centerWorld.x, centerWorld.y, position.z});
        Vector2 size = world * view_.pixelsPerUnit;
        if (!view_.IsVisible(center, size)) return;
        DrawCommand& cmd = Add(sr.sortingOrder);
        cmd.kind = DrawKind::Quad;
        cmd.sprite = sprite;
        cmd.color = sr.color;
        cmd.center = center;
        cmd.size = size;
        cmd.rotationDeg = rotationDeg;
        cmd.flipX = flipX;
        cmd.flipY = flipY;
    }

    void AddLine(const LineRenderer& line) {
        if (line.color.a <= 0) return;
        DrawCommand& cmd = Add(line.sortingOrder);
        cmd.kind = DrawKind::Line;
        cmd.sprite = line.sprite;
        cmd.color = line.color;
        cmd.center = view_.ToScreen(line.points[0]);
        cmd.end = view_.ToScreen(line.points[1]);
        // For a line only size.x counts, as its width in pixels; the length follows from center
        // and end.
        cmd.size = {line.width * view_.pixelsPerUnit, 0};
    }

    void AddParticles(const ParticleSystem& ps) {
        const platform::ParticleSettings& s = ps.settings;
        for (const platform::Particle& p : ps.particles()) {
            // Share of life spent, which blends size and colour from start to end. A lifetime of 0
            // counts as fully spent, avoiding a division by zero.
            float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
            float worldSize = s.startSize + (s.endSize - s.startSize) * t;
            Vector2 center = view_.ToScreen(p.position);
            Vector2 size{worldSize * view_.pixelsPerUnit, worldSize * view_.pixelsPerUnit};
            Color color = Lerp(s.startColor, s.endColor, t);
            if (color.a <= 0 || !view_.IsVisible(center, size)) continue;
            DrawCommand& cmd = Add(s.sortingOrder);
            cmd.kind = DrawKind::Quad;
            cmd.sprite = s.sprite;
            cmd.isRoundDot = s.sprite == nullptr;
            cmd.color = color;
            cmd.center = center;
            cmd.size = size;
        }
    }

    const View& view_;
    Scratch& scratch_;
};

// The look of the Image on a button's object follows the button's state.
Color ButtonTint(const Button& b) {
    // Disabled wins over pressed, so a button switched off while held shows the disabled colour.
    if (!b.enabled || !b.interactable) return b.disabledColor;
    return b.isPressed() ? b.pressedColor : b.normalColor;
}

void AddImage(Writer& writer, const GameObject& o, const Image& image, Rect rect, float canvasScale) {
    Color color = image.color;
    // The tint multiplies the image's colour, alpha included, so a tint with alpha 0 hides the
    // image.
    if (const auto* button = o.GetComponent<Button>()) color = Multiply(color, ButtonTint(*button));
    if (color.a <= 0) return; // invisible press catchers and blockers

    const platform::Sprite* sprite = image.sprite;
    // Fitting comes before the fill below, which would otherwise change the aspect being compared.
    // The height checks keep both divisions valid.
    if (sprite && image.preserveAspect && sprite->widthPx > 0 && sprite->heightPx > 0 && rect.height > 0) {
        float spriteAspect = static_cast<float>(sprite->widthPx) / static_cast<float>(sprite->heightPx);
        float w = rect.width, h = rect.height;
        // The longer side shrinks and the rest is split evenly. A 2:1 sprite in a 300 x 100 rect
        // becomes 200 x 100, moved right by 50; in 200 x 200 it becomes 200 x 100, moved up by 50.
        if (w / h > spriteAspect)
            w = h * spriteAspect;
        else
            h = w / spriteAspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    }
    bool sliced =
        sprite && (sprite->border[0] > 0 || sprite->border[1] > 0 || sprite->border[2] > 0 || sprite->border[3] > 0);

    Rect uv{0, 0, 1, 1};
    float radial = 1;
    float fill = std::clamp(image.fillAmount, 0.f, 1.f);
    // A sliced picture keeps its borders and just gets shorter; a plain one shows the part revealed.
    switch (image.fillMethod) {
    case platform::FillMethod::None: break;
    case platform::FillMethod::Horizontal:
        // The rect shrinks towards its left edge. At fill 0.25 a 200 pixel width becomes 50, and
        // uv.width 0.25 shows the matching quarter unsqueezed.
        rect.width *= fill;
        if (!sliced) uv.width = fill;
        break;
    case platform::FillMethod::Vertical:
        rect.height *= fill;
        if (!sliced) uv.height = fill;
        break;
    case platform::FillMethod::Radial360: radial = fill; break;
    }
    if (rect.width <= 0 || rect.height <= 0 || radial <= 0) return;

    DrawCommand& cmd = writer.Next();
    cmd.kind = DrawKind::Quad;
    cmd.sprite = sprite;
    cmd.color = color;
    cmd.center = rect.Center();
    cmd.size = {rect.width, rect.height};
    cmd.uv = uv;
    cmd.radialFill = radial;
    cmd.sliced = sliced;
    cmd.sliceScale = canvasScale;
}

// The keyboard / controller focus: a light frame with a dark edge around the focused button, over
// everything, so that it reads on every background.
void AddFocusRing(Writer& writer, const platform::Scene& scene) {
    Runtime* runtime = Runtime::TryCurrent();
    // The focus belongs to the running scene, so a list built for another scene gets no ring.
    if (!runtime || runtime->activeScene() != &scene) return;
    const platform::Button* button = runtime->ui().focused();
    const auto* rt = button ? button->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!rt) return;
    const Rect r = rt->screenRect();
    // The ring grows with the button's shorter side, but its unit never falls below one pixel: a
    // 200 x 80 button gives 80 / 40 = 2.
    const float unit = std::max(1.f, std::min(r.width, r.height) / 40);
    auto frame = [&](float pad, float thickness, platform::Color color) {
        // pad is how far the frame's outer edge lies outside the button; thickness is measured
        // inwards from there.
        const float x0 = r.x - pad, y0 = r.y - pad, x1 = r.x + r.width + pad, y1 = r.y + r.height + pad;
        const Rect sides[] = {{x0, y0, x1 - x0, thickness},
                              {x0, y1 - thickness, x1 - x0, thickness},
                              {x0, y0, thickness, y1 - y0},
                              {x1 - thickness, y0, thickness, y1 - y0}};
        for (const Rect& side : sides) {
            DrawCommand& cmd = writer.Next();
            cmd = DrawCommand{};
            cmd.color = color;
            cmd.center = {side.x + side.width / 2, side.y + side.height / 2};
            cmd.size = {side.width, side.height};
        }
    };
    // The dark frame goes first so that the light one covers their overlap. With unit 2 the dark
    // band spans 10 to 4 pixels outside the button and the light one 6 to 0, leaving a dark edge 4
    // pixels wide.
    frame(5 * unit, 3 * unit, platform::Color::Rgb(40, 28, 70));
    frame(3 * unit, 3 * unit, platform::Color::Rgb(255, 236, 110));
}

void AddText(Writer& writer, const Text& text, Rect rect, float canvasScale) {
    if (text.text.empty() || text.color.a <= 0) return;
    DrawCommand& cmd = writer.Next();
    cmd.kind = DrawKind::Text;
    cmd.text.assign(text.text);
    cmd.color = text.color;
    cmd.rect = rect;
    cmd.center = rect.Center();
    cmd.size = {rect.width, rect.height};
    // Font size 32 at canvas scale 1.5 gives 48 pixels; the floor of 1 keeps tiny scales from
    // rounding to 0.
    cmd.fontPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * canvasScale)));
    cmd.alignment = text.alignment;
    cmd.bold = text.bold;
    cmd.outline = text.outlineColor;
}

} // namespace

void BuildDrawList(const platform::Scene& scene, DrawList& out) {
    Scratch& scratch = TheScratch();
    const platform::Screen& screen = platform::GetScreen();
    out.screenWidth = screen.width;
    out.screenHeight = screen.height;
    // Stays black when no usable camera is found; the world is then skipped, but the canvases are
    // still drawn.
    out.clearColor = Color::Black();
    Writer writer(out.commands);

    // The main camera, as Camera::main() finds it, but in the scene asked for.
    const GameObject* cameraObject = scene.Find("Main Camera");
    const Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (camera && camera->orthographicSize > 0 && screen.height > 0) {
        out.clearColor = camera->backgroundColor;
        View view{camera,
                  static_cast<float>(screen.height) / (2 * camera->orthographicSize),
                  {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
        WorldCollector collector(view, scratch);
        for (const auto& root : scene.roots()) collector.Walk(*root);
        std::sort(scratch.keys.begin(), scratch.keys.end());
        // Orders 5, 0, 5 in walk order are written out as commands 1, 0, 2: lowest order first,
        // ties in hierarchy order.
        for (const WorldKey& k : scratch.keys) writer.Next() = scratch.world[static_cast<size_t>(k.seq)];
    }

    CollectCanvases(scene, scratch.canvases);
    for (const Canvas* canvas : scratch.canvases) {
        // Scales both the nine-slice borders and the font size, so they keep pace with the canvas.
        float scale = canvas->scaleFactor();
        WalkCanvas(*canvas, [&](const GameObject& o, Rect rect) {
            for (const auto& c : o.components()) {
                if (!c->enabled) continue;
                if (const auto* image = ComponentCast<Image>(c.get()))
                    AddImage(writer, o, *image, rect, scale);
                else if (const auto* text = ComponentCast<Text>(c.get()))
                    AddText(writer, *text, rect, scale);
            }
        });
    }
    AddFocusRing(writer, scene);
    writer.Finish();
}

} // namespace engine
