#pragma once

namespace core {

/// A fall into the "Underground" reloads "Game" at once, so the fresh run's display is what tells the
/// player it happened. Process-wide, like the registries' slots: the one thing of a run that outlives
/// its reload, and only until the next display takes it.
class FallCue {
public:
    /// Called by the fall, with the world x where the character went down.
    static void Note(float worldX) {
        isPending_ = true;
        x_ = worldX;
    }
    /// True once after a fall, with its world x; false when the last run ended any other way.
    static bool Take(float& worldX) {
        if (!isPending_) return false;
        isPending_ = false;
        worldX = x_;
        return true;
    }

private:
    static inline bool isPending_ = false;
    static inline float x_ = 0;
};

} // namespace core
