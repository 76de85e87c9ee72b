#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/rub/templates/swipeguard/SwipePuller.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PantSteal {

TRICKSET_ENUM(SFX, itemequip = 0, RotatingComplete = 1, tapOnItem = 2)

/// The pull-off level: a press on an item worn by the figure and a quick, long enough upward
/// swipe pulls it off (it stretches meanwhile) and it flies to its place; the last one off
/// completes the level.
class PantStealHandler : public SwipeGuard::SwipePuller {
public:
    /// One item's resting pose and parts, taken at creation.
    struct HairState {
        engine::Quaternion InitialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 InitialLocalScale{1.0f};
        engine::Ref<engine::Transform> Target;
        engine::Ref<engine::Collider2D> Collider;
        engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    };

    /// Where the item of the same index flies when pulled off (optional).
    std::vector<engine::Ref<engine::Transform>> hairTargets;
    std::map<const engine::GameObject*, HairState> hairStates;

    static constexpr float kFlySeconds = 0.5f;  // to the item's place

    void InitializeHairStates() override;
    bool HasState(const engine::GameObject* piece) const override { return hairStates.contains(piece); }
    int StateCount() const override { return static_cast<int>(hairStates.size()); }
    /// The upward swipe in screen pixels (0 without a valid active item).
    float UpdateHairVisual(engine::Vector3 screenPoint) override;
    void RemoveHair(engine::Vector3 screenPoint) override;
    void StopDragging() override;
    void ResetHairPoseInstant() override;

    static void Describe(engine::Schema<PantStealHandler>& s);

protected:
    const char* StretchClip() const override { return "StretchHair"; }

private:
    HairState* ActiveState();
    void OnActivityComplete();
};

}  // namespace Velmora::Trickset::PantSteal
