#pragma once

// Physics layers of level objects (see docs/levels.md). The character's ground test sees kGround.
namespace content::layers {

inline constexpr int kDefault = 0;       ///< walls
inline constexpr int kIgnoreRaycast = 2; ///< reserved: rays skip it
inline constexpr int kGround = 8;        ///< everything the character bounces on, and the underground
inline constexpr int kPlayer = 9;        ///< the character
inline constexpr int kPickup = 10;       ///< coins and keys (trigger areas)
inline constexpr int kMarker = 11;       ///< turn points and finish markers: met only by what they steer
inline constexpr int kDecor = 12;        ///< drifting background bodies

/// The character's `whatisGround`.
inline constexpr int kWhatIsGround = 1 << kGround;

/// Markers and decor pass through everything but each other and what they steer. Call once per scene
/// before its bodies step.
void ConfigureCollisions();

} // namespace content::layers
