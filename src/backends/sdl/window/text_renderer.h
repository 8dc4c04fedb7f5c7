#pragma once

#include "backends/sdl/window/draw_list_diff.h"
#include "engine/drawing/draw_list.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdl {

/// Font files for the two weights texts use.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// Draws Text commands with SDL_ttf. Each distinct text, size, weight and wrap width is rendered once
/// in white and kept as a texture in a small least-recently-used cache, its colour applied when it is
/// drawn. An outlined text is one texture with its outline and both colours in it, made again only
/// when its text, size or a colour changes.
class TextRenderer {
public:
    static constexpr size_t kCacheCapacity = 256;

    explicit TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Opens SDL_ttf and checks the font files. False, with one warning, when no font can be read:
    /// texts are then skipped.
    bool Open(const FontFiles& files);
    bool hasFonts() const { return hasFonts_; }
    /// Draws `command.text` inside `command.rect` (bottom-up pixels of a screen `screenH` high).
    void Draw(const engine::DrawCommand& command, float screenH);
    /// The pixels Draw would touch (bottom-up, outline included); an empty box when it draws nothing.
    PixelBox Bounds(const engine::DrawCommand& command, float screenH);
    size_t cachedCount() const { return cache_.size(); }
    /// Forgets every cached text texture (fonts stay open).
    void DropTextures();

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::string text;
        int fontPx = 0;
        bool bold = false;
        int wrapPx = 0;
        int align = 0;
        /// Outlined texts only: the colours baked into the texture. Plain ones are white.
        SDL_Color color{255, 255, 255, 255};
        SDL_Color outline{0, 0, 0, 0};
        int outlinePx = 0;              ///< how far the texture reaches past the glyphs on each side
        SDL_Texture* texture = nullptr; // null: nothing to show (only spaces, a bad string)
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    struct Placed {
        const Entry* entry = nullptr;
        SDL_Rect dst{}; // SDL's pixels, top-down
    };

    TTF_Font* Font(int px, bool bold);
    const Entry* Lookup(const engine::DrawCommand& c, int px, int wrapPx, int align);
    void Fill(Entry& e);
    Placed Place(const engine::DrawCommand& c, float screenH);

    SDL_Renderer* renderer_;
    FontFiles files_;
    bool isTtfOpen_ = false;
    bool hasFonts_ = false;
    std::map<int, TTF_Font*> fonts_; // by size * 2 + bold
    std::vector<Entry> cache_;
    std::uint64_t useCounter_ = 0;
    bool hasWarnedRender_ = false;
};

} // namespace sdl
