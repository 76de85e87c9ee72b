#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::NoodlesEat {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, noodleeating = 1, noodleend = 2)

/// A girl slurps a bowl of noodles while the player holds on them: one picture of the shrinking
/// noodles every 0.055 s of holding, a soft tick every fourth; letting go keeps the progress.
/// Past the last picture the noodles go and the level completes 1 s later.
class NoodlesEatManager : public engine::Behaviour {
public:
    /// The gameplay camera, taken at start.
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<engine::Canvas> stepCanvas;
    /// The noodles while held.
    engine::Ref<engine::GameObject> selectedGameObject;
    bool isSipMoving = false;
    /// The picture shown.
    int counter = 0;
    /// Seconds since the last picture change.
    float time = 0.0f;
    /// The noodles picture; its object carries the collider a press must hit.
    engine::Ref<engine::Image> speghetti;
    engine::Ref<engine::GameObject> girlFace;
    /// From full to nearly empty.
    std::vector<engine::AssetRef<engine::Sprite>> requiredSprites;
    engine::TweenHandle strawSipTween;
    /// Picture changes since the last haptic tick.
    int counterForHaptic = 0;

    static void Describe(engine::Schema<NoodlesEatManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void PictureStep();
    void Complete();
};

}  // namespace Velmora::Trickset::NoodlesEat
