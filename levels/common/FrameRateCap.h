#pragma once
// A level's own frame-rate cap, undone when the level ends: the owner sets it at start and the
// rate the game had before comes back when the cap is released or destroyed.

namespace Velmora::Trickset::Common {

class FrameRateCap {
public:
    FrameRateCap() = default;
    FrameRateCap(const FrameRateCap&) = delete;
    FrameRateCap& operator=(const FrameRateCap&) = delete;
    ~FrameRateCap() { Release(); }

    /// Sets the application's target frame rate (frames per second), remembering the one before
    /// (the first time only).
    void Set(int fps);
    /// Puts the remembered rate back; nothing when none was set.
    void Release();
    bool active() const { return active_; }

private:
    int previous_ = 0;
    bool active_ = false;
};

}  // namespace Velmora::Trickset::Common
