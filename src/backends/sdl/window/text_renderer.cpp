/*
 * Renders texts into textures with SDL_ttf and copies them to the screen. Place is the centre: it
 * picks size and wrap width, gets the texture from Lookup and works out where it goes. Bounds and
 * Draw both go through Place, so the reported box matches what is drawn. On a cache miss Lookup
 * fills a slot through Fill, which opens the font on first use. Open has to succeed first; until
 * then Place returns nothing and texts are skipped.
 */
#include "backends/sdl/window/text_renderer.h"

#include "backends/sdl/window/quad_mesh.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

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
// Anchor value 5 gives 5 % 3 = 2 and 5 / 3 = 1: the right column of the middle row.
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

// Only a quick first test: Lookup compares the fields as well, so two texts with the same hash
// never share a texture.
std::uint64_t Hash(const std::string& text, int px, bool bold, int wrapPx, int align, SDL_Color color,
                   SDL_Color outline) {
    std::uint64_t h = std::hash<std::string_view>{}(text);
    auto pack = [](SDL_Color c) {
        return std::uint64_t(c.r) | std::uint64_t(c.g) << 8 | std::uint64_t(c.b) << 16 | std::uint64_t(c.a) << 24;
    };
    for (std::uint64_t v : {std::uint64_t(px), std::uint64_t(bold), std::uint64_t(wrapPx), std::uint64_t(align),
                            pack(color), pack(outline)})
        h = (h ^ v) * 0x100000001b3ull;
    return h;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The outline is copies of the glyphs around a circle of radius d, no more than 1.5 px apart along
// it: the union reads as one smooth outline. Eight copies at a large title's radius left notches.
struct Ring {
    int radiusPx = 0;
    std::vector<SDL_Point> offsets;
};

Ring OutlineRing(int px) {
    const double d = std::max(1.0, px / 16.0);
    // Size 64 gives d = 4 and a circle of 25.1 px, so 25.1 / 1.5 rounds to 17 copies. Size 8 is
    // lifted to d = 1, where the sum comes to 4 copies and the lower bound makes them 8.
    const int steps = std::clamp(static_cast<int>(std::lround(2 * 3.14159265 * d / 1.5)), 8, 48);
    Ring ring;
    // Rounded the same way as the offsets, so no offset is larger than the radius. ComposeOutlined
    // pads by it and relies on that to stay inside its buffers.
    ring.radiusPx = static_cast<int>(std::lround(d));
    for (int i = 0; i < steps; ++i) {
        double a = 2 * 3.14159265 * i / steps;
        ring.offsets.push_back(
            {static_cast<int>(std::lround(d * std::cos(a))), static_cast<int>(std::lround(d * std::sin(a)))});
    }
    return ring;
}

// Lays the outline copies and then the text over each other as blending them one by one on the
// screen would, into straight-alpha RGBA pixels `pad` wider on each side than the glyphs.
std::vector<std::uint32_t> ComposeOutlined(const SDL_Surface& glyphs, const Ring& ring, SDL_Color fill,
                                           SDL_Color outline) {
    const int w = glyphs.w, h = glyphs.h, pad = ring.radiusPx;
    const int outW = w + 2 * pad, outH = h + 2 * pad;
    auto coverage = [&](int x, int y) {
        // Rows are `pitch` bytes apart, which can be more than w * 4.
        const auto* row = static_cast<const std::uint8_t*>(glyphs.pixels) + y * glyphs.pitch;
        return row[x * 4 + 3] / 255.f; // RGBA32: alpha is the fourth byte
    };
    const float outlineA = outline.a / 255.f, fillA = fill.a / 255.f;
    // What the background keeps under the outline: the product over the copies of (1 - their alpha).
    std::vector<float> keep(static_cast<size_t>(outW) * static_cast<size_t>(outH), 1.f);
    // Two copies with coverage 0.5 and an opaque outline leave 0.5 * 0.5 = 0.25 of the background,
    // so the outline's alpha there becomes 0.75.
    for (const SDL_Point& o : ring.offsets)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (float g = coverage(x, y); g > 0)
                    keep[static_cast<size_t>(y + pad + o.y) * static_cast<size_t>(outW) +
                         static_cast<size_t>(x + pad + o.x)] *= 1 - outlineA * g;
    std::vector<std::uint32_t> out(keep.size(), 0);
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(outW) + static_cast<size_t>(x);
            const int gx = x - pad, gy = y - pad;
            const float f = gx >= 0 && gy >= 0 && gx < w && gy < h ? fillA * coverage(gx, gy) : 0.f;
            const float a = 1 - keep[i];
            // The fill lies over the outline: f = 0.5 and a = 0.75 give 0.5 + 0.75 * 0.5 = 0.875.
            const float alpha = f + a * (1 - f);
            // Also keeps the division by alpha below from dividing by zero.
            if (alpha <= 0) continue;
            auto channel = [&](Uint8 fillC, Uint8 outlineC) {
                // Straight alpha: the weighted colours are divided by alpha here because blending
                // multiplies by it again.
                return byte((fillC / 255.f * f + outlineC / 255.f * a * (1 - f)) / alpha);
            };
            out[i] = channel(fill.r, outline.r) | channel(fill.g, outline.g) << 8 | channel(fill.b, outline.b) << 16 |
                     byte(alpha) << 24;
        }
    }
    return out;
}

} // namespace

void TextRenderer::DropTextures() {
    for (Entry& e : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    cache_.clear();
}

TextRenderer::~TextRenderer() {
    DropTextures();
    // Fonts are closed while SDL_ttf still runs, and TTF_Quit answers the one TTF_Init that
    // succeeded.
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
    // At least one file is readable here, so at most one of these two lines copies a path, and the
    // path it copies is a readable one.
    if (!hasBold) files_.bold = files_.regular;
    hasFonts_ = true;
    return true;
}

TTF_Font* TextRenderer::Font(int px, bool bold) {
    // Size 24 gives 48 for regular and 49 for bold, so no two fonts share a key.
    int key = px * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = bold ? files_.bold : files_.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) platform::LogWarning("text", "cannot open " + path + ": " + TTF_GetError());
    fonts_[key] = font; // a failure is remembered too, so it is reported once
    return font;
}

// Leaves e.texture null when something fails. The entry stays in the cache all the same, so a bad
// text is not rendered again each frame.
void TextRenderer::Fill(Entry& e) {
    TTF_Font* font = Font(e.fontPx, e.bold);
    if (!font) return;
    const SDL_Color white{255, 255, 255, 255};
    int w = 0, h = 0;
    // Lines break between words only: a single word wider than its rect overflows it whole.
    bool isOneLine = e.text.find('\n') == std::string::npos;
    bool isOneWord = e.text.find(' ') == std::string::npos;
    SDL_Surface* surface = nullptr;
    // The width is measured only when it matters: there is a wrap width, no newline and more than
    // one word. Text with a newline takes the other branch, where a wrap width of 0 breaks at
    // newlines alone.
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
    // The colour is left out here: the white texture is tinted in Draw.
    if (e.outline.a == 0) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        e.width = surface->w;
        e.height = surface->h;
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
        // ComposeOutlined reads alpha as the fourth byte, hence the conversion to RGBA32.
        const Ring ring = OutlineRing(e.fontPx);
        SDL_LockSurface(rgba);
        std::vector<std::uint32_t> pixels = ComposeOutlined(*rgba, ring, e.color, e.outline);
        SDL_UnlockSurface(rgba);
        e.outlinePx = ring.radiusPx;
        e.width = rgba->w + 2 * ring.radiusPx;
        e.height = rgba->h + 2 * ring.radiusPx;
        SDL_FreeSurface(rgba);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, e.width, e.height);
        if (e.texture) SDL_UpdateTexture(e.texture, nullptr, pixels.data(), e.width * 4);
    }
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
}

// The pointer is good until the next Lookup or DropTextures, either of which may recycle the
// entry.
const TextRenderer::Entry* TextRenderer::Lookup(const engine::DrawCommand& c, int px, int wrapPx, int align) {
    const SDL_Color white{255, 255, 255, 255}, none{0, 0, 0, 0};
    const bool isOutlined = c.outline.a > 0;
    // Plain texts are looked up as white, so the same words in red and blue share one entry; with
    // an outline they take two.
    const SDL_Color color = isOutlined ? ToSdlColor(c.color) : white;
    const SDL_Color outline = isOutlined ? ToSdlColor(c.outline) : none;
    std::uint64_t hash = Hash(c.text, px, c.bold, wrapPx, align, color, outline);
    ++useCounter_;
    for (Entry& e : cache_) {
        if (e.hash == hash && e.fontPx == px && e.bold == c.bold && e.wrapPx == wrapPx && e.align == align &&
            SameColor(e.color, color) && SameColor(e.outline, outline) && e.text == c.text) {
            e.lastUsed = useCounter_;
            return &e;
        }
    }
    Entry* slot = nullptr;
    // Open reserved kCacheCapacity entries, so growing up to it does not move those in use.
    if (cache_.size() < kCacheCapacity) {
        slot = &cache_.emplace_back();
    } else {
        // The cache is full: the entry with the smallest lastUsed gives up its slot, and its
        // texture is freed before the entry is reset and the handle lost.
        slot = &*std::min_element(cache_.begin(), cache_.end(),
                                  [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        if (slot->texture) SDL_DestroyTexture(slot->texture);
        *slot = Entry{};
    }
    slot->hash = hash;
    slot->text = c.text;
    slot->fontPx = px;
    slot->bold = c.bold;
    slot->wrapPx = wrapPx;
    slot->align = align;
    slot->color = color;
    slot->outline = outline;
    slot->lastUsed = useCounter_;
    Fill(*slot);
    return slot;
}

TextRenderer::Placed TextRenderer::Place(const engine::DrawCommand& c, float screenH) {
    if (!hasFonts_ || c.text.empty() || c.color.a <= 0) return {};
    int px = std::clamp(c.fontPx, 1, kMaxFontPx);
    // A rect narrower than one pixel means no wrapping; otherwise the fraction is cut, 120.8
    // becoming 120.
    int wrapPx = c.rect.width >= 1 ? static_cast<int>(c.rect.width) : 0;
    int column = Column(c.alignment), row = Row(c.alignment);
    const Entry* e = Lookup(c, px, wrapPx, column);
    if (!e->texture) return {};

    // The glyphs are placed as if there were no outline; it reaches `outlinePx` past them.
    const int glyphW = e->width - 2 * e->outlinePx, glyphH = e->height - 2 * e->outlinePx;
    // A centred text 80 wide in a rect at x 100, 200 wide, starts at 100 + 60 = 160.
    float left = column == 0   ? c.rect.x
                 : column == 1 ? c.rect.x + (c.rect.width - glyphW) / 2
                               : c.rect.x + c.rect.width - glyphW;
    float rectTop = screenH - (c.rect.y + c.rect.height); // SDL's y of the rect's upper edge
    float top = row == 0   ? rectTop
                : row == 1 ? rectTop + (c.rect.height - glyphH) / 2
                           : rectTop + c.rect.height - glyphH;
    // Whole pixels keep glyphs sharp.
    SDL_Rect dst{static_cast<int>(std::lround(left)) - e->outlinePx, static_cast<int>(std::lround(top)) - e->outlinePx,
                 e->width, e->height};
    return {e, dst};
}

PixelBox TextRenderer::Bounds(const engine::DrawCommand& c, float screenH) {
    Placed p = Place(c, screenH);
    if (!p.entry) return {};
    const float x0 = static_cast<float>(p.dst.x), top = static_cast<float>(p.dst.y);
    // Back to bottom-up: on a screen 600 high, a texture at y 450 and 20 high spans 130 to 150.
    return {x0, screenH - top - static_cast<float>(p.dst.h), x0 + static_cast<float>(p.dst.w), screenH - top};
}

void TextRenderer::Draw(const engine::DrawCommand& c, float screenH) {
    Placed p = Place(c, screenH);
    if (!p.entry) return;
    SDL_Texture* texture = p.entry->texture;
    // An outlined text has its colours in the texture; a plain one is white, tinted here.
    SDL_Color col = c.outline.a > 0 ? SDL_Color{255, 255, 255, 255} : ToSdlColor(c.color);
    // The tint stays on the texture, which other commands may share, so it is set before each
    // copy.
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    SDL_RenderCopy(renderer_, texture, nullptr, &p.dst);
}

} // namespace sdl
