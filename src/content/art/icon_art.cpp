#include "content/art/sprite_list.h"
#include "content/art/toon.h"

namespace art {

void AddIconSprites(SpriteList& list) { (void)list; }

} // namespace art
