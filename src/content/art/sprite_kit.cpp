/*
 * Runs the sprite-adding functions over one shared SpriteList, then hands the collected sprites to
 * the asset store, skipping names it already has.
 */
#include "content/art/sprite_kit.h"

#include "content/art/sprite_list.h"
#include "platform/assets.h"

namespace content::art {

std::vector<platform::Sprite> MakeSprites() {
    SpriteList list;
    AddCharacterSprites(list);
    AddWorldObjectSprites(list);
    AddPickupSprites(list);
    AddHazardSprites(list);
    AddCreatureSprites(list);
    AddEffectSprites(list);
    AddTerrainSprites(list);
    AddBackgroundSprites(list);
    AddUiSprites(list);
    AddIconSprites(list);
    // sprites() returns a reference, so without the move the whole vector would be copied.
    return std::move(list.sprites());
}

void RegisterSprites() {
    for (platform::Sprite& s : MakeSprites())
        if (!platform::Assets::HasSprite(s.name)) platform::Assets::AddSprite(std::move(s));
}

} // namespace content::art
