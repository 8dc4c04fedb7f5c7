/*
 * Reads whole files and tests whether they exist by opening them through SDL_RWops.
 */
#include "backends/sdl/window/sdl_files.h"

#include <SDL.h>

namespace sdl {

bool SdlFiles::ReadText(const std::string& path, std::string& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = std::string("cannot be read (") + SDL_GetError() + ")";
        return false;
    }
    out.clear();
    char buffer[16384];
    // Appended piece by piece: with full reads, 40000 bytes arrive as 16384, 16384 and 7232.
    for (size_t n; (n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0;) out.append(buffer, n);
    SDL_RWclose(rw);
    return true;
}

bool SdlFiles::Exists(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

} // namespace sdl
