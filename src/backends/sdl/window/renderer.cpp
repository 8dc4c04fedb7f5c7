#include "backends/sdl/window/renderer.h"

#include "platform/log.h"

namespace sdl {

Renderer::~Renderer() { DropTextures(); }

void Renderer::DropTextures() {
    for (auto& [sprite, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
    sprites_.clear();
    text_.DropTextures();
}

SDL_Texture* Renderer::TextureOf(const platform::Sprite& sprite) {
    auto it = sprites_.find(&sprite);
    if (it != sprites_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (!sprite.paint) {
        platform::LogWarning("draw", "sprite \"" + sprite.name + "\" has no paint function; drawn as a plain colour");
    } else if (sprite.widthPx <= 0 || sprite.heightPx <= 0) {
        platform::LogWarning("draw", "sprite \"" + sprite.name + "\" is " + std::to_string(sprite.widthPx) + "x" +
                                         std::to_string(sprite.heightPx) + " pixels; drawn as a plain colour");
    } else {
        scratch_.Resize(sprite.widthPx, sprite.heightPx);
        sprite.paint(scratch_);
        if (scratch_.width != sprite.widthPx || scratch_.height != sprite.heightPx ||
            scratch_.pixels.size() != static_cast<size_t>(sprite.widthPx) * static_cast<size_t>(sprite.heightPx)) {
            platform::LogWarning("draw", "sprite \"" + sprite.name +
                                             "\" painted an image of the wrong size; drawn as "
                                             "a plain colour");
        } else {
            // Bitmap bytes are R, G, B, A in memory, which SDL calls RGBA32 on every byte order.
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.widthPx,
                                        sprite.heightPx);
            if (!texture) {
                platform::LogWarning("draw", "no texture for sprite \"" + sprite.name + "\": " + SDL_GetError());
            } else {
                SDL_UpdateTexture(texture, nullptr, scratch_.pixels.data(), sprite.widthPx * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
    }
    sprites_.emplace(&sprite, texture);
    return texture;
}

void Renderer::Flush() {
    if (!mesh_.IsEmpty()) {
        SDL_RenderGeometry(renderer_, meshTexture_, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                           mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
    }
    mesh_.Clear();
}

void Renderer::Render(const engine::DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Commands are measured on the screen the list was built for; that is the window unless it was
    // resized in between.
    float screenH = static_cast<float>(list.screenHeight > 0 ? list.screenHeight : outH);

    SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    mesh_.Clear();
    meshTexture_ = nullptr;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.kind == engine::DrawKind::Text) {
            Flush();
            text_.Draw(c, screenH);
            continue;
        }
        SDL_Texture* texture = c.sprite ? TextureOf(*c.sprite) : nullptr;
        if (texture != meshTexture_) {
            Flush();
            meshTexture_ = texture;
        }
        if (c.kind == engine::DrawKind::Quad)
            AppendQuad(mesh_, c, screenH);
        else
            AppendLine(mesh_, c, screenH);
    }
    Flush();
}

} // namespace sdl
