// tile_sheet OUT.png [--tile-width PX] [--columns N] [--font FILE] IMAGE CAPTION [IMAGE CAPTION ...]
//
// Scales every image to the tile width (keeping its ratio), writes its caption under it and tiles
// them row by row into one PNG. A missing image leaves its tile grey with the caption, so a level
// that failed to draw still shows where it belongs.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string image;
    std::string caption;
};

// Height of the strip kept under each image for its caption.
constexpr int kCaptionHeight = 22;
// Space between neighbouring tiles and around the outer edge of the sheet.
constexpr int kGap = 6;

} // namespace

int main(int argc, char** argv) {
    std::string out;
    int tileWidth = 320, columns = 4;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and steps i past it. When there is none it
        // ends the program with exit code 2, so callers need no check.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tile_sheet: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // The lower bounds also catch text that is not a number, which atoi turns into 0. A width
        // of at least 32 keeps the caption width below positive, and at least one column keeps the
        // divisions valid.
        if (a == "--tile-width")
            tileWidth = std::max(32, std::atoi(value().c_str()));
        else if (a == "--columns")
            columns = std::max(1, std::atoi(value().c_str()));
        else if (a == "--font")
            fontPath = value();
        else if (out.empty())
            out = a;
        else
            rest.push_back(a);
    }
    // Images and captions come in pairs, so an odd count means one of them is missing.
    if (out.empty() || rest.empty() || rest.size() % 2 != 0) {
        std::fprintf(stderr, "usage: tile_sheet OUT.png [--tile-width PX] [--columns N] [--font FILE] IMAGE CAPTION "
                             "[IMAGE CAPTION ...]\n");
        return 2;
    }
    std::vector<Entry> entries;
    for (size_t i = 0; i < rest.size(); i += 2) entries.push_back({rest[i], rest[i + 1]});

    // SDL_Init(0) starts no subsystem, as nothing is shown on screen. IMG_Init returns the formats
    // it loaded, so zero is its failure, while the other two return zero on success.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "tile_sheet: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 13);
    if (!font) {
        std::fprintf(stderr, "tile_sheet: cannot open font %s: %s\n", fontPath.c_str(), TTF_GetError());
        return 1;
    }
    // The tiles share the ratio of the first image that loads (all come from one screen size).
    int imageHeight = tileWidth * 9 / 16;
    std::vector<SDL_Surface*> images;
    for (const Entry& e : entries) {
        SDL_Surface* s = IMG_Load(e.image.c_str());
        if (!s) std::fprintf(stderr, "tile_sheet: %s: %s\n", e.image.c_str(), IMG_GetError());
        // Failed loads are stored as null, so images[i] still belongs to entries[i].
        images.push_back(s);
    }
    for (SDL_Surface* s : images)
        if (s) {
            // An 800 x 600 image at width 320 gives 240. Later images with another ratio are
            // stretched to this same box.
            imageHeight = tileWidth * s->h / s->w;
            break;
        }
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // Distance from one tile to the next, gap included. The sheet adds one more gap for the far
    // edge: 4 columns of 320 px make 4 * 326 + 6 = 1310 px.
    const int cellW = tileWidth + kGap, cellH = imageHeight + kCaptionHeight + kGap;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + kGap, rows * cellH + kGap, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 30, 30, 36, 255));
    for (size_t i = 0; i < entries.size(); ++i) {
        // Column is i % columns and row is i / columns. With 4 columns of 320 px, entry 5 sits in
        // column 1 of row 1, so x = 6 + 326 = 332.
        int x = kGap + static_cast<int>(i) % columns * cellW, y = kGap + static_cast<int>(i) / columns * cellH;
        SDL_Rect dst{x, y, tileWidth, imageHeight};
        if (images[i]) {
            // Loaded images can have various pixel formats, so each is first copied into the
            // sheet's own. The copy is freed at once; the loaded one is kept until the end.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(images[i], SDL_PIXELFORMAT_RGBA32, 0);
            SDL_BlitScaled(converted, nullptr, sheet, &dst);
            SDL_FreeSurface(converted);
        } else {
            SDL_FillRect(sheet, &dst, SDL_MapRGBA(sheet->format, 90, 90, 90, 255));
        }
        if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, entries[i].caption.c_str(), SDL_Color{235, 235, 235, 255})) {
            SDL_Rect at{x + 2, y + imageHeight + 3, std::min(t->w, tileWidth - 4), t->h};
            // A caption wider than the tile is cut off at the right instead of squeezed or run
            // into the next tile.
            SDL_Rect src{0, 0, at.w, t->h};
            SDL_BlitSurface(t, &src, sheet, &at);
            SDL_FreeSurface(t);
        }
    }
    int rc = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "tile_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    for (SDL_Surface* s : images)
        if (s) SDL_FreeSurface(s);
    SDL_FreeSurface(sheet);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc;
}
