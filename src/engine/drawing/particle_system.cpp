/*
 * Simulates a simple particle effect on the CPU. Update ages and moves the living particles,
 * removes the expired ones and then emits new ones, so a newborn is first moved in the next
 * Update. Play restarts the clock and fires a burst without clearing older particles; Stop ends
 * emission only, and those alive play out.
 */
#include "platform/particles.h"

#include "platform/time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// splitmix64: a tiny generator of its own, so effects never draw from the game's random source.
float NextUnit(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24); // [0, 1)
}

float Between(std::uint64_t& state, float a, float b) { return a + (b - a) * NextUnit(state); }

} // namespace

void ParticleSystem::Play() {
    isPlaying_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    Emit(settings.burstCount);
}

void ParticleSystem::Stop() { isPlaying_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
    const Time& time = GetTime();
    float dt = settings.useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    if (dt <= 0) return;

    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!isPlaying_) return;
    playTime_ += dt;
    if (playTime_ >= settings.durationSec) {
        if (!settings.looping || settings.durationSec <= 0) {
            isPlaying_ = false;
            return;
        }
        // Each turn of a looping effect starts with its burst again.
        playTime_ = std::fmod(playTime_, settings.durationSec);
        Emit(settings.burstCount);
    }
    // Fractions are saved between frames: 50 per second at 0.016 s adds 0.8, so the first frame
    // emits none and the second, at 1.6, emits one and keeps 0.6.
    emitDebt_ += settings.ratePerSec * dt;
    int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Emit(int count) {
    // May be negative after maxParticles is lowered; nothing is then emitted. Particles that find
    // no room are dropped, not owed.
    int room = std::max(0, settings.maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    // Grows only when maxParticles does; steady play reuses the storage.
    if (particles_.capacity() < static_cast<size_t>(settings.maxParticles))
        particles_.reserve(static_cast<size_t>(settings.maxParticles));

    const GameObject& owner = gameObject();
    Vector2 origin = owner.GetPosition().xy();
    float baseDeg = settings.directionDeg + owner.GetRotationDeg();
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The square root spreads particles evenly over the disc; a plain random radius would
        // crowd the centre.
        float r = settings.emitRadius * std::sqrt(NextUnit(rng_));
        float a = Between(rng_, 0, 2 * kPi);
        p.position = origin + Vector2{r * std::cos(a), r * std::sin(a)};
        // The spread is centred on the base direction: 90 degrees with a spread of 30 gives 75 to
        // 105.
        float deg = baseDeg + (NextUnit(rng_) - 0.5f) * settings.spreadDeg;
        float speed = Between(rng_, settings.speedMin, settings.speedMax);
        p.velocity = Vector2{std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)} * speed;
        p.lifetime = settings.lifetimeSec > 0 ? settings.lifetimeSec : 0.001f;
        particles_.push_back(p);
    }
}

} // namespace platform
