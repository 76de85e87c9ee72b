#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"

namespace Velmora::Trickset::BubbleBlast {

/// A sheet of 49 bubbles popped by sweeping a held finger over them; the sheet shakes a little at
/// every hit, and the 49th pop centres it and asks for completion 1 s later.
class BubbleManager : public SweepPopCounter {
public:
    BubbleManager()
        : SweepPopCounter({.target = 49,
                           .clip = "PoppitPop1",
                           .shake = {.duration = 0.1f, .strength = 0.25f, .vibrato = 1, .randomness = 10.0f},
                           .centreFrameSeconds = 0.2f}) {}

    /// The bubble sheet.
    engine::Ref<engine::Transform> bubbleFrame;

    engine::Transform* Frame() const override { return bubbleFrame.get(); }

    static void Describe(engine::Schema<BubbleManager>& s) {
        Fields<BubbleManager>()
            .Field("bubbleFrame", &BubbleManager::bubbleFrame)
            .Declare(s, "componentsLayer bubbleFrame counter");
    }
};

}  // namespace Velmora::Trickset::BubbleBlast
