#pragma once

namespace platform {

/// Frame timing. Scaled values stop while `timeScale` is 0; real time never stops. Headless, every
/// frame lasts exactly 1/60 s of real time, whatever the time scale.
class Time {
public:
    static constexpr float kFixedStep = 0.02f; ///< seconds of scaled time per physics step

    /// Scaled duration of the current frame (0 while the time scale is 0); in FixedUpdate, the step.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    /// Scaled seconds since the program started.
    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    /// Real seconds since the program started.
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeAsDouble() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    /// Frames per second the window paces to; -1 = the platform's default (60).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend struct TimeAccess; // the runtime's back door, defined in engine/

    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

/// The running program's clock.
Time& GetTime();

} // namespace platform
