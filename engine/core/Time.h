#pragma once

namespace engine {

/// The engine clock as game code reads it. Values change only at frame boundaries
/// (inside a fixed step, deltaTime reads the fixed step).
class Time {
public:
    /// Scaled seconds of this frame (or of the fixed step while in FixedUpdate).
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    /// Seconds of this frame, ignoring the time scale.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Scaled seconds since start.
    static float time() { return static_cast<float>(time_); }
    /// Unscaled seconds since start.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    /// Frames stepped so far.
    static int frameCount() { return frameCount_; }
    /// Multiplier of scaled time; 0 freezes it (unscaled time goes on).
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// Physics step in seconds (0.02 by default).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.0001f ? s : 0.0001f; }
    /// Largest scaled frame time fed to the fixed-step accumulator (seconds).
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // Precise clocks for the engine's own schedulers.
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }

private:
    friend class Engine;
    static void Reset();
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixed_ = false;
};

}  // namespace engine
