#pragma once

#include "engine/drawing/draw_list.h"

#include <SDL.h>

#include <vector>

namespace sdl {

/// Triangles for SDL_RenderGeometry: positions in SDL's pixels (origin top-left), texture
/// coordinates 0..1 of the whole texture with v going down.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool IsEmpty() const { return indices.empty(); }
};

/// Appends a Quad command: a plain or textured rectangle, nine-sliced when `sliced` and the sprite has
/// borders, a triangle fan when `radialFill` is below 1, a soft disc when `isRoundDot` has no sprite. `screenH` is the
/// height the command's bottom-up coordinates are measured in.
void AppendQuad(Mesh& mesh, const engine::DrawCommand& command, float screenH);
/// Appends a Line command as a rectangle `size.x` pixels wide from `center` to `end`.
void AppendLine(Mesh& mesh, const engine::DrawCommand& command, float screenH);

SDL_Color ToSdlColor(platform::Color c);

} // namespace sdl
