#include "backends/sdl/window/text_renderer.h"

#include "backends/sdl/window/quad_mesh.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace sdl {

using platform::TextAnchor;

namespace {

constexpr int kMaxFontPx = 400;

// Through SDL's file layer, which also reads an Android package's assets.
bool IsReadable(const std::string& path) {
    if (path.empty()) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

// 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

std::uint64_t Hash(const std::string& text, int px, bool bold, int wrapPx, int align) {
    std::uint64_t h = std::hash<std::string_view>{}(text);
    for (std::uint64_t v : {std::uint64_t(px), std::uint64_t(bold), std::uint64_t(wrapPx), std::uint64_t(align)})
        h = (h ^ v) * 0x100000001b3ull;
    return h;
}

} // namespace

void TextRenderer::DropTextures() {
    for (Entry& e : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    cache_.clear();
}

TextRenderer::~TextRenderer() {
    DropTextures();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (isTtfOpen_) TTF_Quit();
}

bool TextRenderer::Open(const FontFiles& files) {
    if (!isTtfOpen_) {
        if (TTF_Init() != 0) {
            platform::LogWarning("text", std::string("SDL_ttf did not start (") + TTF_GetError() +
                                             "); texts will not be drawn");
            return false;
        }
        isTtfOpen_ = true;
    }
    files_ = files;
    cache_.reserve(kCacheCapacity); // entries are handed out by pointer
    bool hasRegular = IsReadable(files_.regular), hasBold = IsReadable(files_.bold);
    if (!hasRegular && !hasBold) {
        platform::LogWarning("text", "no font at " + files_.regular + " or " + files_.bold +
                                         " (install fonts-dejavu-core); texts will not be drawn");
        hasFonts_ = false;
        return false;
    }
    // One weight stands in for the other when only one is there.
    if (!hasRegular) files_.regular = files_.bold;
    if (!hasBold) files_.bold = files_.regular;
    hasFonts_ = true;
    return true;
}

TTF_Font* TextRenderer::Font(int px, bool bold) {
    int key = px * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = bold ? files_.bold : files_.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) platform::LogWarning("text", "cannot open " + path + ": " + TTF_GetError());
    fonts_[key] = font; // a failure is remembered too, so it is reported once
    return font;
}

void TextRenderer::Fill(Entry& e) {
    TTF_Font* font = Font(e.fontPx, e.bold);
    if (!font) return;
    const SDL_Color white{255, 255, 255, 255};
    int w = 0, h = 0;
    // Lines break between words only: a single word wider than its rect overflows it whole.
    bool isOneLine = e.text.find('\n') == std::string::npos;
    bool isOneWord = e.text.find(' ') == std::string::npos;
    SDL_Surface* surface = nullptr;
    if (isOneLine &&
        (e.wrapPx <= 0 || isOneWord || (TTF_SizeUTF8(font, e.text.c_str(), &w, &h) == 0 && w <= e.wrapPx))) {
        surface = TTF_RenderUTF8_Blended(font, e.text.c_str(), white);
    } else {
        TTF_SetFontWrappedAlign(font, e.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : e.align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                     : TTF_WRAPPED_ALIGN_RIGHT);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), white, static_cast<Uint32>(e.wrapPx));
    }
    if (!surface) {
        if (!hasWarnedRender_) platform::LogWarning("text", "cannot render \"" + e.text + "\": " + TTF_GetError());
        hasWarnedRender_ = true;
        return;
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
}

const TextRenderer::Entry* TextRenderer::Lookup(const std::string& text, int px, bool bold, int wrapPx, int align) {
    std::uint64_t hash = Hash(text, px, bold, wrapPx, align);
    ++useCounter_;
    for (Entry& e : cache_) {
        if (e.hash == hash && e.fontPx == px && e.bold == bold && e.wrapPx == wrapPx && e.align == align &&
            e.text == text) {
            e.lastUsed = useCounter_;
            return &e;
        }
    }
    Entry* slot = nullptr;
    if (cache_.size() < kCacheCapacity) {
        slot = &cache_.emplace_back();
    } else {
        slot = &*std::min_element(cache_.begin(), cache_.end(),
                                  [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        if (slot->texture) SDL_DestroyTexture(slot->texture);
        *slot = Entry{};
    }
    slot->hash = hash;
    slot->text = text;
    slot->fontPx = px;
    slot->bold = bold;
    slot->wrapPx = wrapPx;
    slot->align = align;
    slot->lastUsed = useCounter_;
    Fill(*slot);
    return slot;
}

void TextRenderer::Draw(const engine::DrawCommand& c, float screenH) {
    if (!hasFonts_ || c.text.empty() || c.color.a <= 0) return;
    int px = std::clamp(c.fontPx, 1, kMaxFontPx);
    int wrapPx = c.rect.width >= 1 ? static_cast<int>(c.rect.width) : 0;
    int column = Column(c.alignment), row = Row(c.alignment);
    const Entry* e = Lookup(c.text, px, c.bold, wrapPx, column);
    if (!e->texture) return;

    float left = column == 0   ? c.rect.x
                 : column == 1 ? c.rect.x + (c.rect.width - e->width) / 2
                               : c.rect.x + c.rect.width - e->width;
    float rectTop = screenH - (c.rect.y + c.rect.height); // SDL's y of the rect's upper edge
    float top = row == 0   ? rectTop
                : row == 1 ? rectTop + (c.rect.height - e->height) / 2
                           : rectTop + c.rect.height - e->height;
    // Whole pixels keep glyphs sharp.
    SDL_Rect dst{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), e->width, e->height};

    if (c.outline.a > 0) {
        SDL_Color o = ToSdlColor(c.outline);
        SDL_SetTextureColorMod(e->texture, o.r, o.g, o.b);
        SDL_SetTextureAlphaMod(e->texture, o.a);
        // Copies of the glyphs around a circle of radius d, no more than 1.5 px apart along it: the
        // union reads as one smooth outline. Eight copies at a large title's radius left notches.
        const double d = std::max(1.0, px / 16.0);
        const int steps = std::clamp(static_cast<int>(std::lround(2 * 3.14159265 * d / 1.5)), 8, 48);
        for (int i = 0; i < steps; ++i) {
            double a = 2 * 3.14159265 * i / steps;
            SDL_Rect r{dst.x + static_cast<int>(std::lround(d * std::cos(a))),
                       dst.y + static_cast<int>(std::lround(d * std::sin(a))), dst.w, dst.h};
            SDL_RenderCopy(renderer_, e->texture, nullptr, &r);
        }
    }
    SDL_Color col = ToSdlColor(c.color);
    SDL_SetTextureColorMod(e->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(e->texture, col.a);
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

} // namespace sdl
