#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

struct Sprite;

/// Settings of a particle effect, in world units and seconds.
struct ParticleSettings {
    float durationSec = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float ratePerSec = 0; ///< continuous emission while playing
    int burstCount = 10;  ///< emitted at once when Play starts
    int maxParticles = 64;
    float lifetimeSec = 0.6f;
    float speedMin = 1;
    float speedMax = 2;
    float spreadDeg = 360; ///< cone around `directionDeg`
    float directionDeg = 90;
    float startSize = 0.15f;
    float endSize = 0.02f;
    Color startColor = Color::White();
    Color endColor = Color{1, 1, 1, 0};
    float gravity = 0;              ///< downward acceleration
    float emitRadius = 0;           ///< particles start within this circle
    const Sprite* sprite = nullptr; ///< null: soft round dots
    int sortingOrder = 50;
};

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
};

/// A particle effect at its object's position (bursts, trails, smoke). Simulated with its own
/// random source, so effects never change the game's random sequence.
class ParticleSystem final : public Component {
    DORVEL_COMPONENT(ParticleSystem)
public:
    ParticleSettings settings;

    void Play();
    /// Stops emitting; living particles fade out.
    void Stop();
    void Clear();
    bool isPlaying() const { return isPlaying_; }
    bool isAlive() const { return isPlaying_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> particles_;
    bool isPlaying_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    std::uint64_t rng_ = 0x9e3779b97f4a7c15ULL;
};

} // namespace platform
