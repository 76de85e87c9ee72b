#pragma once
#include <functional>
#include <utility>

/// The game's callback for one shown rewarded video. A network reports the reward and the close in
/// either order; the callback runs once, at the later of the two, and only when the reward was
/// granted.
class RewardHandOff {
public:
    /// A new video: its callback, nothing reported yet.
    void Arm(std::function<void()> callback) {
        callback_ = std::move(callback);
        closed_ = false;
    }
    /// The reward report came (`granted` is the controller's grant flag, now set).
    void Earned(bool granted) {
        if (closed_) Give(granted);  // the reward report came after the close
    }
    /// The video closed.
    void Closed(bool granted) {
        closed_ = true;
        Give(granted);
    }
    /// Runs the callback now if it is still pending and the reward was granted.
    void Give(bool granted) {
        if (!callback_ || !granted) return;
        auto callback = std::exchange(callback_, nullptr);
        callback();
    }

private:
    std::function<void()> callback_;
    bool closed_ = false;
};

