#pragma once
// What every solver times a level's completion by: the frame the level first asks for it.
#include "framework/events/EventsManager.h"
#include "tools/harness/Harness.h"

namespace harness {

/// Listens for the level's completion request from its making to its end.
class CompletionWatch {
public:
    explicit CompletionWatch(Harness& h) : h_(h) {
        Velmora::Trickset::EventsManager::levelComplete.Add(this, [this] {
            if (frame_ < 0) frame_ = h_.frame();
        });
    }
    ~CompletionWatch() { Velmora::Trickset::EventsManager::levelComplete.Remove(this); }
    CompletionWatch(const CompletionWatch&) = delete;
    CompletionWatch& operator=(const CompletionWatch&) = delete;

    bool completed() const { return frame_ >= 0; }
    /// The frame of the first request; -1 until then.
    int frame() const { return frame_; }
    /// Steps until the completion comes; false after `seconds`.
    bool Await(float seconds) { return h_.AdvanceUntil([this] { return completed(); }, seconds); }

private:
    Harness& h_;
    int frame_ = -1;
};

}  // namespace harness
