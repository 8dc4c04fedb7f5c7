#include "content/art/sprite_list.h"
#include "content/art/toon.h"

namespace art {

void AddBackgroundSprites(SpriteList& list) { (void)list; }

} // namespace art
