#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlowerBlossom {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, watering = 1)

/// Held, the watering can tips over the bud and, 0.3 s later, pours; the flower opens one picture
/// per 0.75 s of pouring, over any number of holds. A release winds the water back and stands the
/// can up. The last picture stops the water and completes the level 1.5 s after it is wound back.
class FlowerBloomHandler : public engine::Behaviour {
public:
    /// Water is pouring and the flower advances.
    bool isBlooming = false;
    /// The layers a press must hit (the can's collider).
    engine::LayerMask componentsLayer;
    /// The flower's current picture; enabled at the first stage change.
    engine::Ref<engine::SpriteRenderer> flowerSprite;
    /// A second flower renderer the level does not use.
    engine::Ref<engine::SpriteRenderer> flowerSprite2;
    engine::Ref<engine::SpriteRenderer> waterSprite;
    /// The flower's stages in order; the last is the open flower.
    std::vector<engine::AssetRef<engine::Sprite>> flowerSprites;
    /// Frames of the water starting to pour, then of the stream (looped).
    std::vector<engine::AssetRef<engine::Sprite>> waterComing;
    std::vector<engine::AssetRef<engine::Sprite>> waterFlow;
    /// The object pressed (the can); none while no press holds it.
    engine::Ref<engine::GameObject> selectedObject;
    /// The stage reached.
    int counter = 0;
    /// Seconds of pouring since the last stage change.
    float time = 0.0f;
    /// The frame last shown by a forward water animation.
    int counterForBack = 0;

    /// The gameplay camera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<FlowerBloomHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void BloomStep();
    engine::Routine Tilt(engine::Ref<engine::GameObject> object);
    engine::Routine Untilt(engine::Ref<engine::GameObject> object);
    /// Shows the frames one by one, `waitTime` seconds each; forward, it goes on into the
    /// looping stream; `reversable` plays back from `counterForBack` and then clears the picture.
    engine::Routine BalloonPopAnimation(engine::Ref<engine::SpriteRenderer> spriteToAnimate,
                                        std::vector<engine::AssetRef<engine::Sprite>> animationSprites, float waitTime,
                                        bool reversable);
    engine::Routine Complete();
};

}  // namespace Velmora::Trickset::FlowerBlossom
