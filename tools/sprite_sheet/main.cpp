// sprite_sheet OUT.png [--filter TEXT] [--cell PX] [--columns N] [--zoom] [--mock WORLD] [--font FILE]
// sprite_sheet --list     prints name, width, height, pixels per unit, border and paint ms of every sprite
// Paints every sprite (or those whose name contains one of the comma-separated parts of TEXT) onto a checkerboard, one
// labelled cell each, and prints how long the painting took.
#include "content/art/sprite_kit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Filled by Parse and then read by main. The numeric fields keep these defaults unless the
// matching option is given.
struct Options {
    // Holds either the PNG path or the literal text "--list", which main compares against to pick
    // the listing mode.
    std::string out;
    std::string filter;
    int cell = 176;
    int columns = 8;
    bool zoom = false; ///< scale small sprites up to the cell too
    int mockWorld = 0; ///< 1..3: save a mock play screen of that world instead of a sheet
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// Returns false on an unknown option, a missing or out-of-range value, a second output name, or no
// output at all; main then prints the usage and exits with 2.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option. At the end of
        // the arguments it returns null and leaves i alone.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--filter") {
            const char* v = next();
            if (!v) return false;
            o.filter = v;
        } else if (a == "--cell" || a == "--columns") {
            const char* v = next();
            // atoi gives 0 for text that is not a number, so this one test refuses words, zero and
            // negatives. The layout in main divides by the column count and relies on it being
            // positive.
            if (!v || std::atoi(v) <= 0) return false;
            (a == "--cell" ? o.cell : o.columns) = std::atoi(v);
        } else if (a == "--mock") {
            const char* v = next();
            if (!v || std::atoi(v) < 1 || std::atoi(v) > 3) return false;
            o.mockWorld = std::atoi(v);
        } else if (a == "--zoom") {
            o.zoom = true;
        } else if (a == "--font") {
            const char* v = next();
            if (!v) return false;
            o.font = v;
        } else if (a == "--list" || (!a.empty() && a[0] != '-' && o.out.empty())) {
            o.out = a;
        } else {
            return false;
        }
    }
    return !o.out.empty();
}

// Area-averaged downscale (or nearest upscale) of an RGBA bitmap into a w × h box, premultiplied
// while averaging so transparent pixels do not darken the edges.
platform::Bitmap Fit(const platform::Bitmap& src, int w, int h) {
    platform::Bitmap dst;
    dst.Resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The block of source pixels behind one target pixel. Shrinking 100 px to 50, x = 10
            // covers columns 20 and 21. Enlarging 16 px to 32, x = 4 gives 2 for both ends, and
            // the max widens that to one pixel, so no block is ever empty.
            int sx0 = x * src.width / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width / w);
            int sy0 = y * src.height / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height / h);
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx, ++n) {
                    // Pixels hold red in the lowest byte, then green, blue and alpha in the
                    // highest.
                    std::uint32_t p = src.pixels[static_cast<size_t>(sy) * src.width + sx];
                    double pa = (p >> 24) / 255.0;
                    r += (p & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += ((p >> 16) & 0xff) * pa;
                    a += pa;
                }
            // A fully transparent block has no colour to recover and would divide by zero below,
            // so the target pixel stays as Resize left it.
            if (a <= 0) continue;
            auto q = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
            // Dividing by the summed alpha undoes the weighting, while alpha itself is averaged
            // over all n pixels. One opaque pixel with red 200 beside a transparent one gives r =
            // 200, a = 1, n = 2: red stays 200 and alpha becomes 128.
            dst.pixels[static_cast<size_t>(y) * w + x] =
                q(r / a) | q(g / a) << 8 | q(b / a) << 16 | q(a / n * 255) << 24;
        }
    return dst;
}

// `filter` is a comma-separated list of name parts; empty matches everything.
bool Matches(const std::string& name, const std::string& filter) {
    if (filter.empty()) return true;
    size_t start = 0;
    // With "box,coin" the parts start at 0 and 4, then start becomes 9, past the size of 8, and
    // the loop ends. A trailing comma yields one last empty part.
    while (start <= filter.size()) {
        size_t end = filter.find(',', start);
        if (end == std::string::npos) end = filter.size();
        std::string part = filter.substr(start, end - start);
        // Empty parts are skipped because find of an empty string succeeds on every name, so
        // "box,," would otherwise match everything.
        if (!part.empty() && name.find(part) != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

// The surface borrows the bitmap's pixels without copying. The bitmap must outlive it and must not
// be resized meanwhile, and SDL_FreeSurface leaves the pixels alone. Drawing on the surface
// changes the bitmap directly.
SDL_Surface* Wrap(platform::Bitmap& b) {
    return SDL_CreateRGBSurfaceWithFormatFrom(b.pixels.data(), b.width, b.height, 32, b.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

} // namespace

// A play screen as a level would show it: 20 units across at 64 px a unit, so a 1 × 1 crate is
// 64 px. Only for judging whether the pieces sit well together.
int SaveMock(const std::vector<platform::Sprite>& sprites, int world, const std::string& out) {
    auto find = [&](const std::string& name) -> const platform::Sprite* {
        for (const platform::Sprite& s : sprites)
            if (s.name == name) return &s;
        std::fprintf(stderr, "sprite_sheet: no sprite %s\n", name.c_str());
        return nullptr;
    };
    const std::string w = "_w" + std::to_string(world);
    // The world's own version of a piece where the kit has one, as the prefabs pick it.
    auto own = [&](const std::string& name) {
        // Looks for the name with the world suffix and otherwise falls back to the plain name. It
        // does not check that the plain one exists; find does that when the piece is drawn.
        for (const platform::Sprite& s : sprites)
            if (s.name == name + w) return s.name;
        return name;
    };
    // The background is painted straight into the screen bitmap, so its size decides the size of
    // the saved picture.
    const platform::Sprite* bg = find("background" + w);
    if (!bg) return 1;
    platform::Bitmap screen;
    bg->paint(screen);
    SDL_Surface* target = Wrap(screen);
    constexpr float kScreenPpu = 64;
    // Centre x, centre y in units from the bottom-left, and the sprite.
    struct Placement {
        float x, y;
        std::string name;
    };
    // Drawn in list order, so later entries cover earlier ones: ground first, then the strip in
    // the gap, then the props.
    std::vector<Placement> items;
    for (int i = 0; i < 20; ++i) {
        if (i >= 8 && i <= 10) continue; // a gap over the deadly strip
        items.push_back({i + 0.5f, 0.5f, "ground_fill" + w});
        items.push_back({i + 0.5f, 1.5f, "ground_top" + w});
    }
    for (int i = 8; i <= 10; ++i) items.push_back({i + 0.5f, 0.25f, "underground" + w});
    const Placement props[] = {
        {3.5f, 2.5f, "box" + w},
        {4.5f, 2.5f, "box" + w},
        {4.f, 3.5f, own("breakable_box")},
        {6.5f, 2.25f, "bounce_pad"},
        {9.5f, 4.5f, own("moving_platform")},
        {13.5f, 2.5f, "sliding_box"},
        {14.5f, 2.5f, "frame_chest"},
        {16.5f, 2.5f, own("turret_3")},
        {12.f, 2.2f, own("thorns")},
        {4.f, 4.6f, "coin"},
        {9.5f, 5.6f, "coin"},
        {14.5f, 3.6f, "coin"},
        {11.f, 6.5f, "coin"},
        {7.f, 6.f, "key"},
        {6.5f, 3.7f, "player_rise_right"},
        {18.5f, 2.45f,
         world == 2   ? "monster_ice_walk_1"
         : world == 3 ? "monster_candy_walk_1"
                      : "monster_walk_1"},
        {2.f, 6.5f, "jump_booster_blue"},
        {17.5f, 6.5f, "laser_emitter"},
        {16.f, 4.4f, "slimer_idle"},
        {15.f, 6.f, "octopus_1"},
        {1.5f, 2.5f, own("spike_base")},
        {1.5f, 3.1f, own("trap_spike")},
        {16.f, 2.5f, "pink_panel"},
        {19.f, 5.f, "blue_panel"},
    };
    items.insert(items.end(), std::begin(props), std::end(props));
    for (const Placement& p : items) {
        const platform::Sprite* s = find(p.name);
        if (!s) return 1;
        platform::Bitmap b;
        s->paint(b);
        // Pixels divided by pixels per unit gives the size in units, then 64 px a unit, rounded to
        // nearest. A 128 px sprite at 128 pixels per unit comes out 64 px wide.
        int pw = static_cast<int>(s->widthPx / s->pixelsPerUnit * kScreenPpu + 0.5f);
        int ph = static_cast<int>(s->heightPx / s->pixelsPerUnit * kScreenPpu + 0.5f);
        platform::Bitmap fitted = Fit(b, pw, ph);
        SDL_Surface* img = Wrap(fitted);
        // Turns a centre measured upwards from the bottom into SDL's top-left corner measured
        // downwards. A 64 px box at (3.5, 2.5) lands at x = 224 - 32 = 192 and y = height - 160 -
        // 32.
        SDL_Rect dst{static_cast<int>(p.x * kScreenPpu - pw / 2.f),
                     static_cast<int>(screen.height - p.y * kScreenPpu - ph / 2.f), pw, ph};
        SDL_BlitSurface(img, nullptr, target, &dst);
        SDL_FreeSurface(img);
    }
    int rc = IMG_SavePNG(target, out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "sprite_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(target);
    return rc;
}

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        std::fprintf(stderr, "usage: sprite_sheet OUT.png [--filter TEXT] [--cell PX] [--columns N] [--zoom] [--mock "
                             "WORLD] [--font FILE]\n");
        return 2;
    }
    std::vector<platform::Sprite> sprites = content::art::MakeSprites();
    if (opt.mockWorld) return SaveMock(sprites, opt.mockWorld, opt.out);
    if (opt.out == "--list") {
        for (const platform::Sprite& s : sprites) {
            platform::Bitmap b;
            // Only the paint call is timed, into a fresh bitmap for each sprite.
            auto start = std::chrono::steady_clock::now();
            s.paint(b);
            double paintMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("%s %d %d %g %d %.2f\n", s.name.c_str(), s.widthPx, s.heightPx, s.pixelsPerUnit, s.border[0],
                        paintMs);
        }
        return 0;
    }
    // Both vectors grow together, so bitmaps[i] is the painting of *shown[i]. The pointers stay
    // valid because sprites is not changed after this.
    std::vector<platform::Bitmap> bitmaps;
    std::vector<const platform::Sprite*> shown;
    auto t0 = std::chrono::steady_clock::now();
    for (const platform::Sprite& s : sprites) {
        if (!Matches(s.name, opt.filter)) continue;
        bitmaps.emplace_back();
        s.paint(bitmaps.back());
        shown.push_back(&s);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("painted %zu of %zu sprites in %.1f ms\n", shown.size(), sprites.size(), ms);
    // Stops before the layout, where an empty list would make cols zero and the row count a
    // division by zero.
    if (shown.empty()) return 1;

    // Only memory surfaces are used, so SDL_Init is not called, but SDL_ttf must be started before
    // a font can be opened.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "sprite_sheet: TTF_Init failed: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(opt.font.c_str(), 12);
    if (!font) {
        std::fprintf(stderr, "sprite_sheet: cannot open font %s: %s\n", opt.font.c_str(), TTF_GetError());
        return 1;
    }
    const int label = 30, cell = opt.cell, cols = std::min<int>(opt.columns, static_cast<int>(shown.size()));
    // Rounds up so a part-filled last row still counts: 10 sprites in 8 columns give 17 / 8 = 2
    // rows.
    const int rows = (static_cast<int>(shown.size()) + cols - 1) / cols;
    platform::Bitmap sheet;
    sheet.Resize(cols * cell, rows * (cell + label));
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            // Squares of 12 px alternate between two opaque greys, so transparent parts of a
            // sprite show up.
            bool light = ((x / 12) + (y / 12)) % 2 == 0;
            sheet.pixels[static_cast<size_t>(y) * sheet.width + x] = light ? 0xff505058 : 0xff44444c;
        }
    SDL_Surface* sheetSurface = Wrap(sheet);
    for (size_t i = 0; i < shown.size(); ++i) {
        const platform::Sprite& s = *shown[i];
        int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
        // Leaves 4 px free on each side and keeps the ratio. In a 176 px cell a 336 x 100 sprite
        // gets k = min(0.5, 1.68) = 0.5 and is drawn 168 x 50.
        float k = std::min((cell - 8.f) / s.widthPx, (cell - 8.f) / s.heightPx);
        // Without --zoom small sprites keep their own size and only large ones shrink.
        if (!opt.zoom) k = std::min(k, 1.f);
        // At least one pixel each way, so a very thin sprite does not round to nothing; this also
        // covers cells of 8 px or less, where k is not positive.
        int w = std::max(1, static_cast<int>(s.widthPx * k)), h = std::max(1, static_cast<int>(s.heightPx * k));
        platform::Bitmap fitted = Fit(bitmaps[i], w, h);
        SDL_Surface* img = Wrap(fitted);
        SDL_Rect dst{cx + (cell - w) / 2, cy + (cell - h) / 2, w, h};
        SDL_BlitSurface(img, nullptr, sheetSurface, &dst);
        SDL_FreeSurface(img);
        char text[2][96];
        // snprintf cuts a longer name at 95 characters and still ends the string.
        std::snprintf(text[0], sizeof text[0], "%s", s.name.c_str());
        // The second line reads like "128x64 @100 9s", where the ending appears only if border[0]
        // is not zero.
        std::snprintf(text[1], sizeof text[1], "%dx%d @%g%s", s.widthPx, s.heightPx, s.pixelsPerUnit,
                      s.border[0] ? " 9s" : "");
        for (int line = 0; line < 2; ++line) {
            SDL_Surface* t = TTF_RenderUTF8_Blended(font, text[line], SDL_Color{255, 255, 255, 255});
            // A line that cannot be rendered is left out and the sheet is still saved.
            if (!t) continue;
            SDL_Rect at{cx + 4, cy + cell + line * 14, t->w, t->h};
            SDL_BlitSurface(t, nullptr, sheetSurface, &at);
            SDL_FreeSurface(t);
        }
    }
    int rc = IMG_SavePNG(sheetSurface, opt.out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "sprite_sheet: cannot write %s: %s\n", opt.out.c_str(), IMG_GetError());
    // Releases the surface only; the pixels belong to sheet. The font has to be closed before
    // TTF_Quit shuts the library down.
    SDL_FreeSurface(sheetSurface);
    TTF_CloseFont(font);
    TTF_Quit();
    return rc;
}
