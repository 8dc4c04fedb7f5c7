#pragma once

#include "backends/sdl/window/draw_list_diff.h"
#include "backends/sdl/window/quad_mesh.h"
#include "backends/sdl/window/static_layer.h"
#include "backends/sdl/window/text_renderer.h"
#include "engine/drawing/draw_list.h"
#include "platform/drawing.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sdl {

/// Draws a DrawList with an SDL_Renderer: quads and lines as triangles (one call per run of commands
/// with the same texture), texts through TextRenderer. Sprites are painted into textures on first use
/// and kept for the renderer's life, as sprites live for the whole process.
///
/// What stayed the same since the last frame and lies under everything that moves (the background,
/// the ground, walls, resting boxes, the HUD's frames) is drawn once into a picture of the screen's
/// size and copied each frame, with only the rest drawn over it (see StaticLayerPlanner).
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool OpenFonts(const FontFiles& files) { return text_.Open(files); }
    /// Clears to the list's colour and draws its commands in order; does not present.
    void Render(const engine::DrawList& list);

    /// Drops every texture, so sprites and texts are made again on next use (the device was reset and
    /// its textures are gone: Android after the background, Direct3D after a driver reset).
    void DropTextures();

    /// Off: every frame draws every command (for measuring what the held picture saves).
    void SetStaticLayerEnabled(bool isEnabled);
    /// How many times the held picture was drawn anew; commands it held in the last frame.
    int staticLayerRenders() const { return layerRenders_; }
    int staticLayerHeld() const { return layerHeldLast_; }

    size_t spriteTextureCount() const { return sprites_.size(); }
    const TextRenderer& text() const { return text_; }

private:
    SDL_Texture* TextureOf(const platform::Sprite& sprite);
    void Flush();
    void Clear(const engine::DrawList& list);
    /// Draws the commands whose `isHeld` equals `held` (all of them when `isHeld` is empty).
    void DrawCommands(const engine::DrawList& list, float screenH, const std::vector<std::uint8_t>& isHeld,
                      std::uint8_t held);
    /// True when the held picture matches `plan` after this call (made anew if it had to be).
    bool PrepareLayer(const engine::DrawList& list, float screenH, int outW, int outH);
    void DropLayer();

    SDL_Renderer* renderer_;
    TextRenderer text_;
    std::unordered_map<const platform::Sprite*, SDL_Texture*> sprites_; // null: drawn as a plain colour
    Mesh mesh_;
    SDL_Texture* meshTexture_ = nullptr;
    platform::Bitmap scratch_;

    bool isLayerEnabled_ = true;
    StaticLayerPlanner planner_;
    LayerPlan plan_;
    std::vector<PixelBox> bounds_;
    SDL_Texture* layer_ = nullptr;
    int layerW_ = 0;
    int layerH_ = 0;
    std::uint64_t layerKey_ = 0;
    std::uint64_t candidateKey_ = 0; // last frame's plan, not yet in the picture
    int layerRenders_ = 0;
    int layerHeldLast_ = 0;
};

} // namespace sdl
