#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FishHunt {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, fishSelect = 1)

/// A hook dragged through the water: the first fish it touches is caught and reeled out; each
/// right fish fills a sixth of the bar, and the sixth completes the level.
class FishHuntManager : public engine::Behaviour {
public:
    /// Right fish that complete the level.
    static constexpr int kRightFish = 6;

    /// The hook's local position when the level starts.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The hook, the only object a press picks.
    engine::Ref<engine::GameObject> hookObj;
    /// The catch bar; its fill grows by 0.166 a right fish.
    engine::Ref<engine::Image> progressImage;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// Right fish caught.
    int counter = 0;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// One catch: the hook is reeled home and pulled up, the fish removed, the bar filled for a
    /// right one; 1.75 s and a frame from the contact until input is back.
    engine::Routine PickUpFish(engine::GameObject* colObj);

    static void Describe(engine::Schema<FishHuntManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
};

}  // namespace Velmora::Trickset::FishHunt
