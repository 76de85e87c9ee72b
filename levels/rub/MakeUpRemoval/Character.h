#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class CreamDrop;
class Pimple;
class SoapBubble;

/// The girl's face: eyes that shut while a tool is held, pimples, foam spots, the mouth.
class Character : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> openEyes;
    std::vector<engine::Ref<engine::GameObject>> closeEyes;
    std::vector<engine::Ref<Pimple>> pimples;
    std::vector<engine::Ref<SoapBubble>> soapBubbles;
    /// Cream drops made by the cream step.
    std::vector<engine::Ref<CreamDrop>> spawnedCreamDrops;
    engine::Ref<engine::SpriteRenderer> characterMouth;
    engine::AssetRef<engine::Sprite> happyCharacterMouth;

    void SetEyeState(bool isOpen);
    void CloseEye() { SetEyeState(false); }
    void OpenEye() { SetEyeState(true); }
    /// Every pimple fades to `fadeValue` (alpha 0..1) in 2.5 s.
    void FadeThePimple(float fadeValue);
    /// Every pimple's collider on or off.
    void SetPimpleStatus(bool status);
    /// Every pimple has cream (true for none).
    bool IsCreamAppliedOnPimple() const;
    bool IsBubblesAppear() const;
    bool IsBubbleRemoved() const;
    void TurnHappyFace();

    static void Describe(engine::Schema<Character>& s);
};

}  // namespace Velmora::Trickset::MakeUpRemoval
