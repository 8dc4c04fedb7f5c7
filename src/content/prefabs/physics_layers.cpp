#include "content/prefabs/physics_layers.h"

#include "platform/physics.h"

namespace content::layers {

void ConfigureCollisions() {
    using platform::Physics2D;
    constexpr int kAll[] = {kDefault, kIgnoreRaycast, kGround, kPlayer, kPickup, kMarker, kDecor};
    for (int other : kAll) {
        // Sliding boxes (ground) turn at markers; drifters turn at markers too.
        Physics2D::IgnoreLayerCollision(kMarker, other, other != kGround && other != kDecor);
        Physics2D::IgnoreLayerCollision(kDecor, other, other != kMarker);
    }
}

} // namespace content::layers
