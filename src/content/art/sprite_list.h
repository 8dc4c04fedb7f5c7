#pragma once

#include "content/art/raster.h"
#include "platform/drawing.h"

#include <functional>
#include <string>
#include <vector>

namespace content::art {

/// Gameplay sprites: 128 pixels per world unit, so a crate of 1 × 1 unit is 128 × 128 px and stays
/// sharp on a 1080p phone showing about 18 units across.
inline constexpr float kWorldPpu = 128;
/// Backgrounds: 64 px per unit, so 1280 × 720 covers 20 × 11.25 units.
inline constexpr float kBackgroundPpu = 64;
/// UI sprites are sized by their rect transforms; 100 px per unit is only nominal.
inline constexpr float kUiPpu = 100;

/// Collects sprites with their paint functions. The paint wraps the bitmap in a Canvas after
/// sizing it, so every sprite's painter only draws.
class SpriteList {
public:
    struct Options {
        float ppu = kWorldPpu;
        Vector2 pivot{0.5f, 0.5f};
        int border[4] = {0, 0, 0, 0}; ///< left, bottom, right, top
    };

    void Add(std::string name, int widthPx, int heightPx, const Options& opt, std::function<void(Canvas&)> paint);
    void Add(std::string name, int widthPx, int heightPx, std::function<void(Canvas&)> paint) {
        Add(std::move(name), widthPx, heightPx, Options{}, std::move(paint));
    }
    /// A nine-slice UI sprite with the same border on all four sides.
    void AddPanel(std::string name, int widthPx, int heightPx, int borderPx, std::function<void(Canvas&)> paint);

    std::vector<platform::Sprite>& sprites() { return sprites_; }

private:
    std::vector<platform::Sprite> sprites_;
};

void AddCharacterSprites(SpriteList& list);
void AddWorldObjectSprites(SpriteList& list);
void AddPickupSprites(SpriteList& list);
void AddHazardSprites(SpriteList& list);
void AddCreatureSprites(SpriteList& list);
void AddEffectSprites(SpriteList& list);
void AddTerrainSprites(SpriteList& list);
void AddBackgroundSprites(SpriteList& list);
void AddUiSprites(SpriteList& list);
void AddIconSprites(SpriteList& list);

} // namespace content::art
