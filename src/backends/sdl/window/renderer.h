#pragma once

#include "backends/sdl/window/quad_mesh.h"
#include "backends/sdl/window/text_renderer.h"
#include "engine/drawing/draw_list.h"
#include "platform/drawing.h"

#include <SDL.h>

#include <unordered_map>

namespace sdl {

/// Draws a DrawList with an SDL_Renderer: quads and lines as triangles (one call per run of commands
/// with the same texture), texts through TextRenderer. Sprites are painted into textures on first use
/// and kept for the renderer's life, as sprites live for the whole process.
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

    size_t spriteTextureCount() const { return sprites_.size(); }
    const TextRenderer& text() const { return text_; }

private:
    SDL_Texture* TextureOf(const platform::Sprite& sprite);
    void Flush();

    SDL_Renderer* renderer_;
    TextRenderer text_;
    std::unordered_map<const platform::Sprite*, SDL_Texture*> sprites_; // null: drawn as a plain colour
    Mesh mesh_;
    SDL_Texture* meshTexture_ = nullptr;
    platform::Bitmap scratch_;
};

} // namespace sdl
