/*
 * Turns a list of draw commands into SDL calls. Render asks the planner which commands repeat from
 * the last frame; PrepareLayer keeps those in a target texture, and DrawCommands then draws just
 * the others over a copy of it, or the whole list when no such picture is ready. Shapes gather in
 * one mesh, which Flush sends off when the texture changes or a text comes. The held picture, its
 * key and the planner's memory belong together and are dropped together.
 */
#include "backends/sdl/window/renderer.h"

#include "platform/log.h"

namespace sdl {

// The textures are destroyed through renderer_, which this class does not own, so the SDL_Renderer
// must still be alive here.
Renderer::~Renderer() { DropTextures(); }

void Renderer::DropTextures() {
    for (auto& [sprite, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
    sprites_.clear();
    text_.DropTextures();
    DropLayer();
}

void Renderer::DropLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerW_ = layerH_ = 0;
    layerKey_ = candidateKey_ = 0;
    // With the planner emptied the next frame holds nothing, the second one only sets
    // candidateKey_, and the third is the earliest that can draw a new picture.
    planner_.Reset();
}

void Renderer::SetStaticLayerEnabled(bool isEnabled) {
    isLayerEnabled_ = isEnabled;
    if (!isEnabled) DropLayer();
}

// Keyed by the sprite's address, so a sprite must not move or be freed while its entry lives.
// Failures are stored as null: they warn once and skip the painting from then on.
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
        // paint may resize the bitmap. SDL_UpdateTexture reads heightPx rows of widthPx * 4 bytes,
        // so a smaller image would be read past its end.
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

void Renderer::Clear(const engine::DrawList& list) {
    SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawCommands(const engine::DrawList& list, float screenH, const std::vector<std::uint8_t>& isHeld,
                            std::uint8_t held) {
    mesh_.Clear();
    meshTexture_ = nullptr;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        if (!isHeld.empty() && isHeld[i] != held) continue;
        const engine::DrawCommand& c = list.commands[i];
        if (c.kind == engine::DrawKind::Text) {
            // Shapes gathered so far come before this text in the list, so they have to reach the
            // screen first.
            Flush();
            text_.Draw(c, screenH);
            continue;
        }
        SDL_Texture* texture = c.sprite ? TextureOf(*c.sprite) : nullptr;
        if (texture != meshTexture_) {
            // Flush draws with the old meshTexture_, so it must run before the new one is set.
            // Textures A, A, B, A make three calls.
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

bool Renderer::PrepareLayer(const engine::DrawList& list, float screenH, int outW, int outH) {
    if (plan_.heldCount == 0) return false;
    if (layer_ && layerKey_ == plan_.key && layerW_ == outW && layerH_ == outH) return true;
    // A plan seen for the first time may be gone next frame (something crossing a still picture above
    // it): the picture is made only for a plan that held for two frames in a row.
    bool isSteady = plan_.key == candidateKey_;
    // The comparison above has to come first: keys 5, 7, 7 give false, false, and a picture on the
    // third frame.
    candidateKey_ = plan_.key;
    if (!isSteady) return false;
    if (!layer_ || layerW_ != outW || layerH_ != outH) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
        layerW_ = outW;
        layerH_ = outH;
        if (!layer_) {
            platform::LogWarning("draw", std::string("no picture for the still layers (") + SDL_GetError() +
                                             "); every frame is drawn whole");
            isLayerEnabled_ = false;
            return false;
        }
        // The copy replaces what lies under it, and at the screen's own size nearest sampling maps
        // pixel to pixel.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    // Drawing may go to a picture of someone else's (a benchmark's offscreen target): it is put back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
        platform::LogWarning("draw", std::string("cannot draw into the still layers' picture (") + SDL_GetError() +
                                         "); every frame is drawn whole");
        DropLayer();
        isLayerEnabled_ = false;
        return false;
    }
    Clear(list);
    DrawCommands(list, screenH, plan_.isHeld, 1);
    SDL_SetRenderTarget(renderer_, target);
    // Set only once the picture is drawn, as a matching key lets later frames use it as it is.
    layerKey_ = plan_.key;
    ++layerRenders_;
    return true;
}

void Renderer::Render(const engine::DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Commands are measured on the screen the list was built for; that is the window unless it was
    // resized in between.
    float screenH = static_cast<float>(list.screenHeight > 0 ? list.screenHeight : outH);

    layerHeldLast_ = 0;
    if (isLayerEnabled_ && outW > 0 && outH > 0) {
        bounds_.clear();
        // One box per command, in the same order, as the planner pairs them by index. Measuring a
        // text already makes its texture, which Draw then usually finds in the cache.
        for (const engine::DrawCommand& c : list.commands)
            bounds_.push_back(c.kind == engine::DrawKind::Text ? text_.Bounds(c, screenH) : ShapeBounds(c));
        planner_.Plan(list, bounds_, plan_);
        if (PrepareLayer(list, screenH, outW, outH)) {
            SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
            // Untextured shapes blend by this mode; a frame that reuses its picture has not run
            // Clear, which otherwise sets it.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            DrawCommands(list, screenH, plan_.isHeld, 0);
            layerHeldLast_ = plan_.heldCount;
            return;
        }
    }
    Clear(list);
    static const std::vector<std::uint8_t> kAll;
    DrawCommands(list, screenH, kAll, 0);
}

} // namespace sdl
