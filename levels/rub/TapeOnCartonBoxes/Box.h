#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TapeOnCartonBoxes {

/// One open carton with its tape strip, grown by scaling while the roller runs down it.
class Box : public engine::Behaviour {
public:
    /// The tape strip, a child of the box.
    engine::Ref<engine::GameObject> maskObject;
    /// The strip's local y with no tape laid / with the tape complete.
    float startPosY = 2.5f;
    float endPosY = 0.249f;
    /// The strip's local y scale with the tape complete / when the box is enabled.
    float endScaleY = 4.5f;
    float startScaleY = 0.00024f;

    /// Slides the box out to world x = -10 in 0.5 s, then switches it off and runs `callback`.
    void MoveOut(std::function<void()> callback);
    /// The strip back to no tape.
    void ResetMask();

    static void Describe(engine::Schema<Box>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _moveTween;
};

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
