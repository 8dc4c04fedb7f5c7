#include "content/art/palette.h"

namespace content::art {

namespace {

const WorldPalette kWorlds[3] = {
    // Yellow forest: honey sky, olive and leaf greens, warm wood.
    {"w1", Hex(0xffe27a), Hex(0xfff6cf), Hex(0xc9d96a), Hex(0x8cc04a), Hex(0x5a9a35), Hex(0xb0713a), Hex(0x7a4522),
     Hex(0x7fd23c), Hex(0x3f8f25), Hex(0xd99a4e), Hex(0x8e5628), Hex(0xff6f91), Hex(0xffd23f), Hex(0x3b5a2a),
     Hex(0x5f8f3a)},
    // Icy lands: pale cyan sky, blue mountains, snow caps, frosted wood.
    // The ice is a shade deeper than the snowfields behind it, so the ground stands out.
    {"w2", Hex(0x8fd8ff), Hex(0xe8f8ff), Hex(0xb7d7f0), Hex(0x7fb3e0), Hex(0x4f86c6), Hex(0x62a6e2), Hex(0x2c5c9c),
     Hex(0xffffff), Hex(0x86b4e2), Hex(0x6a9fd8), Hex(0x2f5a8a), Hex(0x5ee6ff), Hex(0xa88cff), Hex(0x1f4f8a),
     Hex(0x4aa0e0)},
    // Candy land: lilac sky, pink hills, biscuit ground with icing.
    {"w3", Hex(0xd6a8ff), Hex(0xffe0f4), Hex(0xf5b8e0), Hex(0xee8fcf), Hex(0xc766c0), Hex(0xe0a463), Hex(0x9a5f30),
     Hex(0xff9fd2), Hex(0xe0609f), Hex(0xff8fc0), Hex(0xb8467e), Hex(0x7ee8d0), Hex(0xfff06a), Hex(0x6a2a7a),
     Hex(0xa24fb8)},
};

} // namespace

const WorldPalette& Palette(int world) { return kWorlds[std::clamp(world, 1, 3) - 1]; }

} // namespace content::art
