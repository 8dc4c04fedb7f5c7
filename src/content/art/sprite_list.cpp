/*
 * Turns a name, size, options and drawing function into a sprite whose painting is deferred until
 * its paint callback runs; panels go through the same Add.
 */
#include "content/art/sprite_list.h"

namespace content::art {

void SpriteList::Add(std::string name, int widthPx, int heightPx, const Options& opt,
                     std::function<void(Canvas&)> paint) {
    platform::Sprite s;
    s.name = std::move(name);
    s.widthPx = widthPx;
    s.heightPx = heightPx;
    s.pixelsPerUnit = opt.ppu;
    s.pivot = opt.pivot;
    for (int i = 0; i < 4; ++i) s.border[i] = opt.border[i];
    // The sizes are captured by value because the callback outlives this call. Resize must precede
    // the Canvas, which caches the pixel pointer and size when constructed.
    s.paint = [widthPx, heightPx, paint = std::move(paint)](platform::Bitmap& bitmap) {
        bitmap.Resize(widthPx, heightPx);
        Canvas canvas(bitmap);
        paint(canvas);
    };
    sprites_.push_back(std::move(s));
}

void SpriteList::AddPanel(std::string name, int widthPx, int heightPx, int borderPx,
                          std::function<void(Canvas&)> paint) {
    Options opt;
    opt.ppu = kUiPpu;
    for (int& b : opt.border) b = borderPx;
    Add(std::move(name), widthPx, heightPx, opt, std::move(paint));
}

} // namespace content::art
