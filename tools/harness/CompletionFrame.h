#pragma once
// What every solver times a level's completion by: the frame the level first asks for it.
#include "framework/events/EventsManager.h"
#include "tools/harness/Harness.h"

namespace harness {

/// Listens for the level's completion request while it lives; frame() is the frame of the first
/// request, -1 until then.
class CompletionFrame {
public:
    explicit CompletionFrame(Harness& h) : h_(h) {
        Velmora::Trickset::EventsManager::levelComplete.Add(this, [this] {
            if (frame_ < 0) frame_ = h_.frame();
        });
    }
    ~CompletionFrame() { Velmora::Trickset::EventsManager::levelComplete.Remove(this); }
    CompletionFrame(const CompletionFrame&) = delete;
    CompletionFrame& operator=(const CompletionFrame&) = delete;

    int frame() const { return frame_; }
    bool seen() const { return frame_ >= 0; }

private:
    Harness& h_;
    int frame_ = -1;
};

}  // namespace harness
