#include "platform/animator.h"

#include "engine/access.h"
#include "engine/drawing/animation_phase.h"
#include "engine/operations.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/time.h"

#include <algorithm>

namespace platform {

// Events fire over half-open spans [from, to) of clip time: an event at 0 fires on entry and after
// every loop wrap, and no event fires twice for one pass. A span that reaches the end of the clip
// also takes events at the end itself.
struct AnimatorAccess {
    static void Advance(Animator& a, float deltaSec) {
        if (a.flagsChanged_) ChooseState(a);
        const AnimationClip* clip = a.currentClip();
        if (!clip) return;
        float dt = std::max(0.f, deltaSec * a.speed);
        float length = clip->lengthSec;
        if (length <= 0) {
            ApplyKeys(a, *clip, 0);
            return;
        }
        const int playing = a.current_;
        // Long frames may wrap a short looping clip several times; a bound keeps a bad clip from
        // stalling the frame.
        for (int wraps = 0; wraps < 64; ++wraps) {
            float from = a.clipTime_;
            if (!clip->loop && from >= length) break; // stopped at its end
            float to = from + dt;
            bool reachesEnd = to >= length;
            float spanEnd = reachesEnd ? length : to;
            a.clipTime_ = spanEnd;
            if (!FireEvents(a, *clip, from, spanEnd, reachesEnd, playing)) return;
            if (!reachesEnd || !clip->loop) break;
            dt = to - length;
            a.clipTime_ = 0;
            if (dt <= 0) break;
        }
        ApplyKeys(a, *clip, a.clipTime_);
    }

private:
    static int FindClip(const Animator& a, const std::string& name) {
        if (!a.clips) return -1;
        for (size_t i = 0; i < a.clips->size(); ++i)
            if ((*a.clips)[i].name == name) return static_cast<int>(i);
        return -1;
    }

    static void ChooseState(Animator& a) {
        a.flagsChanged_ = false;
        int chosen = -1;
        for (const AnimatorState& state : a.states) {
            bool holds = std::all_of(state.conditions.begin(), state.conditions.end(),
                                     [&](const auto& c) { return a.GetBool(c.first) == c.second; });
            if (!holds) continue;
            chosen = FindClip(a, state.clip);
            if (chosen < 0)
                LogWarning("animator",
                           "'" + a.gameObject().name + "': state clip '" + state.clip + "' is not among its clips");
            break;
        }
        if (chosen != a.current_) {
            a.current_ = chosen;
            a.clipTime_ = 0;
        }
    }

    // False when an event switched or restarted the clip or switched the object off, which ends
    // this advance.
    static bool FireEvents(Animator& a, const AnimationClip& clip, float from, float to, bool includeEnd, int playing) {
        for (const AnimationEvent& e : clip.events) {
            bool inSpan = e.timeSec >= from && (e.timeSec < to || (includeEnd && e.timeSec <= to));
            if (!inSpan) continue;
            GameObject& owner = a.gameObject();
            if (!engine::CallOperationOn(owner, e.operation))
                LogWarning("animator", "'" + owner.name + "' clip '" + clip.name + "': no component has operation '" +
                                           e.operation + "'");
            if (a.current_ != playing || a.clipTime_ != to || !owner.activeInHierarchy() || !a.enabled) return false;
        }
        return true;
    }

    static void ApplyKeys(Animator& a, const AnimationClip& clip, float t) {
        GameObject& owner = a.gameObject();
        if (!clip.sprites.empty()) {
            // The last key at or before t; before the first key, the first key shows.
            const SpriteKey* key = &clip.sprites.front();
            for (const SpriteKey& k : clip.sprites)
                if (k.timeSec <= t && k.timeSec >= key->timeSec) key = &k;
            if (auto* sr = owner.GetComponent<SpriteRenderer>()) sr->sprite = key->sprite;
        }
        if (!clip.scales.empty()) owner.SetLocalScale(ScaleAt(clip.scales, t));
    }

    static Vector3 ScaleAt(const std::vector<ScaleKey>& keys, float t) {
        const ScaleKey* before = nullptr;
        const ScaleKey* after = nullptr;
        for (const ScaleKey& k : keys) {
            if (k.timeSec <= t && (!before || k.timeSec >= before->timeSec)) before = &k;
            if (k.timeSec > t && (!after || k.timeSec < after->timeSec)) after = &k;
        }
        if (!before) return after->scale;
        if (!after) return before->scale;
        float u = (t - before->timeSec) / (after->timeSec - before->timeSec);
        return before->scale + (after->scale - before->scale) * u;
    }
};

void Animator::SetBool(const std::string& flag, bool value) {
    for (auto& f : flags_) {
        if (f.first != flag) continue;
        if (f.second != value) {
            f.second = value;
            flagsChanged_ = true;
        }
        return;
    }
    flags_.emplace_back(flag, value);
    if (value) flagsChanged_ = true; // flags read false until set
}

bool Animator::GetBool(const std::string& flag) const {
    for (const auto& f : flags_)
        if (f.first == flag) return f.second;
    return false;
}

void Animator::Play(const std::string& name) {
    int index = -1;
    if (clips)
        for (size_t i = 0; i < clips->size(); ++i)
            if ((*clips)[i].name == name) index = static_cast<int>(i);
    if (index < 0) {
        LogWarning("animator", "'" + gameObject().name + "': Play('" + name + "'): no such clip");
        return;
    }
    current_ = index;
    clipTime_ = 0;
    flagsChanged_ = false;
}

const AnimationClip* Animator::currentClip() const {
    if (!clips || current_ < 0 || current_ >= static_cast<int>(clips->size())) return nullptr;
    return &(*clips)[static_cast<size_t>(current_)];
}

void Animator::fields(Fields& f) {
    f.Field("useUnscaledTime", useUnscaledTime);
    f.Field("speed", speed);
}

} // namespace platform

namespace engine {

void AdvanceAnimator(platform::Animator& animator, float deltaSec) {
    platform::AnimatorAccess::Advance(animator, deltaSec);
}

void AdvanceAnimators(const std::vector<platform::Component*>& active) {
    using platform::ComponentAccess;
    const platform::Time& time = platform::GetTime();
    // Index loop: an event may instantiate objects, but their animators start next frame.
    for (size_t i = 0; i < active.size(); ++i) {
        auto* animator = platform::ComponentCast<platform::Animator>(active[i]);
        if (!animator || !animator->enabled || !ComponentAccess::isEnableCalled(*animator)) continue;
        const platform::GameObject& owner = animator->gameObject();
        // An earlier event may have switched this object off or destroyed it.
        if (!owner.activeInHierarchy() || platform::GameObjectAccess::isDestroyed(owner)) continue;
        AdvanceAnimator(*animator, animator->useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

} // namespace engine
