#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ButtonClick {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, btnPress = 1)

/// A finger dragged to a button: within 1.25 of it the finger presses, the button lights and the
/// level completes 1.1 s later, no release needed. A release before that sends the finger back.
class ButtonPressManager : public engine::Behaviour {
public:
    /// Below this distance (world units) between finger and button the press starts.
    static constexpr float kPressDistance = 1.25f;

    /// The picked object's local position at pick time.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The finger, whose distance to the button is tested.
    engine::Ref<engine::GameObject> finger;
    /// The button (a sprite renderer).
    engine::Ref<engine::GameObject> button;
    /// The lit button.
    engine::AssetRef<engine::Sprite> onSprite;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// The pointer's world point with y held to [-0.5, 6.5].
    engine::Vector3 MousePos() const;
    /// Starts the press when the finger is close enough to the button.
    void CheckDistance();

    static void Describe(engine::Schema<ButtonPressManager>& s);

protected:
    void Update() override;

private:
    void MoveObject();
    engine::Routine PressTheButton();
};

}  // namespace Velmora::Trickset::ButtonClick
