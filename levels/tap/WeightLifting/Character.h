#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "levels/tap/WeightLifting/WeightLiftingManager.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

/// The weightlifter: every press raises the bar one picture; left alone for 0.5 s below the top
/// it sinks back; at the top the lift counts (0.1 s after the tap that got there), and 0.7 s
/// later the bar is lowered picture by picture. The tenth lift completes the level at once.
/// Presses are read with no gate but the no-network notice.
class Character : public engine::Behaviour {
public:
    engine::Ref<WeightLiftingManager> weightLiftingManager;
    engine::Ref<engine::SpriteRenderer> characterRenderer;
    /// From rest (0) to the top (last); at least two.
    std::vector<engine::AssetRef<engine::Sprite>> deadLiftingSprites;
    /// Frames per lowering step.
    float animationSpeed = 2.0f;
    int currentSpriteIndex = 0;
    /// Game time of the last accepted tap (seconds).
    float lastTapTime = 0.0f;
    engine::Coroutine reverseCoroutine;
    bool _oneTime = false;
    /// At the top or on the way down: taps are ignored.
    bool isComplete = false;

    static void Describe(engine::Schema<Character>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayedReverse(float delay);
    engine::Routine ReverseAnimation();
    void Show(int index);
    int LastIndex() const { return static_cast<int>(deadLiftingSprites.size()) - 1; }
};
