#pragma once

#include "platform/component.h"
#include "platform/task.h"

namespace core {

/// How one hazard runs the death sequence.
struct DeathSequenceOptions {
    /// Seconds of scaled time between the hit and the reload (the laser waits 1.4).
    float waitSec = 1;
    /// The bullet plays its game-over clip at the contact instead.
    bool playGameOverClip = true;
    /// Removed right after the reload is asked for (the bullet's own object), or null.
    platform::Ref<platform::GameObject> removeAfter;
};

/// The sequence every hazard kills the character with: freezes `player` and shows its death effect
/// (its first child) at once, plays a game-over clip, waits, hides the effect, raises
/// "PlayerDeadCounter" by one and reloads "Game". Start it on the hazard (`StartCoroutine`), so it
/// ends with the hazard's object: a hazard removed during the wait leaves no reload behind.
platform::Task ParticalTimer(platform::Ref<platform::GameObject> player, DeathSequenceOptions options);

/// The object of the PlayerScript on the object named "playerrrr", or null (one log line).
platform::GameObject* FindPlayerObject();

/// Vibrates for 100 ms when "Vibration" is exactly 1.
void VibrateOnDeath();

} // namespace core
