/*
 * Collects the object kinds that level files may name. Each kind is a function returning a spec;
 * these are called once per registry filled, and the hazard kinds are added after them.
 */
#include "content/prefabs/world_kinds.h"

#include "content/prefabs/bounce_pad_prefab.h"
#include "content/prefabs/box_prefab.h"
#include "content/prefabs/breakable_box_prefab.h"
#include "content/prefabs/coin_prefab.h"
#include "content/prefabs/drifter_prefab.h"
#include "content/prefabs/falling_box_prefab.h"
#include "content/prefabs/frame_prefab.h"
#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/jump_booster_prefab.h"
#include "content/prefabs/key_prefab.h"
#include "content/prefabs/marker_prefab.h"
#include "content/prefabs/moving_ground_prefab.h"
#include "content/prefabs/panel_prefab.h"
#include "content/prefabs/player_prefab.h"
#include "content/prefabs/underground_prefab.h"
#include "content/prefabs/wall_prefab.h"

namespace content {

void AddWorldKinds(KindRegistry& registry) {
    // A new world kind needs its maker in this list, or the registry will not know it.
    for (KindSpec (*make)() : {PlayerKind, GroundKind, BoxKind, SlidingBoxKind, TurnPointKind, BreakableBoxKind,
                               PanelKind, FrameKind, KeyKind, FallingBoxKind, MovingGroundKind, BouncePadKind,
                               JumpBoosterKind, CoinKind, UndergroundKind, WallKind, FinishKind, DrifterKind})
        registry.Add(make());
}

// Filled on the first call; later calls return the same object, so a kind added through the
// reference stays visible to everyone.
KindRegistry& LevelKinds() {
    static KindRegistry registry = [] {
        KindRegistry r;
        AddWorldKinds(r);
        AddHazardKinds(r);
        return r;
    }();
    return registry;
}

} // namespace content
