#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Sprite;

/// A key frame that calls an operation (see `Fields::Operation`) of a component on the same object.
struct AnimationEvent {
    float timeSec = 0;
    std::string operation;
};

/// A key frame that shows `sprite` on the object's SpriteRenderer from `timeSec` on.
struct SpriteKey {
    float timeSec = 0;
    const Sprite* sprite = nullptr;
};

/// A key frame of the object's local scale; values between keys are interpolated.
struct ScaleKey {
    float timeSec = 0;
    Vector3 scale{1, 1, 1};
};

struct AnimationClip {
    std::string name;
    float lengthSec = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<SpriteKey> sprites;
    std::vector<ScaleKey> scales;
};

/// A state plays one clip while every one of its conditions holds; the first state whose conditions
/// hold is the current one.
struct AnimatorState {
    std::string clip;
    std::vector<std::pair<std::string, bool>> conditions;
};

/// Plays clips chosen by bool flags. Clip time advances with scaled time (real time when
/// `useUnscaledTime`); an event fires once each time the clip time passes it.
class Animator final : public Component {
    DORVEL_COMPONENT(Animator)
public:
    std::shared_ptr<const std::vector<AnimationClip>> clips;
    std::vector<AnimatorState> states;
    bool useUnscaledTime = false;
    float speed = 1;

    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const;
    /// Starts clip `name` from its beginning, overriding the states until the flags change.
    void Play(const std::string& name);
    /// The clip playing now, or null.
    const AnimationClip* currentClip() const;
    float clipTimeSec() const { return clipTime_; }

    void fields(Fields& f) override;

private:
    friend struct AnimatorAccess;
    std::vector<std::pair<std::string, bool>> flags_;
    int current_ = -1;
    float clipTime_ = 0;
    bool flagsChanged_ = true;
};

} // namespace platform
