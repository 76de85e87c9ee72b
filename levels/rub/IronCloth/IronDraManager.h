#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

class ScratchCardManager;
namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::IronCloth {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, itemclick = 1, ironPress = 2)

/// An iron dragged over a wrinkled cloth: the wrinkle layer (a card driven by the finger through
/// the gameplay controller's swipe source while the iron is held) and the wrinkle pictures under
/// the iron both smooth out; once the card reports 80 %, letting go fades the rest and completes.
class IronDraManager : public engine::Behaviour {
public:
    /// The iron is being dragged (the wrinkles press while it is).
    static inline bool IronDragging = false;
    /// The steam should play.
    static inline bool isParticlePlay = false;

    /// Layers of draggable objects (the iron).
    engine::LayerMask componentsLayer;
    /// Steam.
    engine::Ref<engine::ParticleSystem> ironParticles;
    /// The wrinkle layer's scratch manager (inactive until set up).
    engine::Ref<ScratchCardManager> scratchCardManager;
    /// The wrinkle layer picture; becomes the card's surface.
    engine::Ref<engine::SpriteRenderer> wrinkleSprite;
    /// Parent of the wrinkle pictures, hidden at the end.
    engine::Ref<engine::GameObject> wrinkleparent;
    /// Seconds of the completion fade.
    float scratchCompletionFadeDuration = 0.25f;
    bool isDragging = false;
    /// The card has reported 80 %.
    bool YesClearLevel = false;
    bool isCompleting = false;

    /// Completes when the card is done, the pointer is up and the iron not dragged; else nothing.
    void Complete();

    static void Describe(engine::Schema<IronDraManager>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine SetUp();
    void OnProgress(float progress);

    engine::Ref<engine::GameObject> selected_;
};

}  // namespace Velmora::Trickset::IronCloth
