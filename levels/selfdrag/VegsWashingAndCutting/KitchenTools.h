#pragma once
// The kitchen's tools: the knife (a self-drag tool that always slides home and may start a
// cut), the tap, the tissue box and its tissues, each food's drying area, the peel-off sheet.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetRef.h"
#include "engine/input/ColliderPointer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/selfdrag/VegsWashingAndCutting/VegsWashingAndCutting.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"

namespace Velmora::Trickset::VegsWashingAndCutting {

class Eatable;

/// The knife: held, it shows its top view; released, it slides home (0.25 s) and, within 1.5
/// units (x and y) of the board holding a washed vegetable, cuts it (about 1.75 s) and serves it.
class KnifeForVegsWashingAndCutting : public SelfDragItem {
public:
    KnifeForVegsWashingAndCutting()
        : SelfDragItem({.raiseOrder = false, .pickClip = "VClick"}) {}

    engine::Ref<VegsWashingAndCutting> manager;
    engine::Ref<engine::SpriteRenderer> knifeRenderer;
    /// The knife seen from above, shown while held and while cutting.
    engine::AssetRef<engine::Sprite> knifeTopViewSprite;
    /// The cutting strokes; enabled only during the last stroke of a cut.
    engine::Ref<engine::Animator> KnifeAnimator;
    engine::AssetRef<engine::Sprite> _initialSprite;
    bool isCutting = false;

    static void Describe(engine::Schema<KnifeForVegsWashingAndCutting>& s);

protected:
    void Awake() override;
    void Pressed() override;
    void Released() override;

private:
    void SlideHome();
    void TryCut();
    engine::TweenHandle slide_;
};

/// The tap: a press turns the water on (the basin fills in 0.4 s, then the water event washes
/// the food in the sink) or off (it drains in 0.3 s).
class SinkTap : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<engine::SpriteRenderer> sinkWater;
    engine::Ref<engine::ParticleSystem> sinkWaterParticle;
    bool isWaterOn = false;

    void OnMouseDown() override;
    static void Describe(engine::Schema<SinkTap>& s);
};

/// Tissue template carried by TissueDragManager.
class Tissue : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> tissueRenderer;
    /// The crumpled picture.
    engine::AssetRef<engine::Sprite> usedTissueSprite;
    engine::Ref<engine::GameObject> dustbinRef;
    bool isPressed = false;
    bool isUsed = false;
    bool _isDisposing = false;
    engine::Ref<engine::Collider2D> _collider;

    /// The end of a drag: a fresh tissue is crumpled (new collider); within 1 unit of the bin it
    /// is thrown away.
    void StopDrag();
    static void Describe(engine::Schema<Tissue>& s);

protected:
    void Awake() override;
};

/// The tissue box: a press hands out a tissue while the wet chicken lies on the board.
class TissueBox : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<VegsWashingAndCutting> manager;
    engine::Ref<Tissue> tissueTemplate;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> binToDispose;
    engine::Ref<engine::SpriteRenderer> boxTissueRenderer;
    engine::Ref<engine::Collider2D> tissueBoxCollider;

    void OnMouseDown() override;
    static void Describe(engine::Schema<TissueBox>& s);
};

/// Polls the pointer and drags the tissue it went down on.
class TissueDragManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Tissue> _selectedTissue;
    engine::Vector3 _offset{0.0f};

    static void Describe(engine::Schema<TissueDragManager>& s);

protected:
    void Update() override;
};

/// A food's drying area: while a fresh, held tissue touches it the wet overlay fades at
/// `fadeSpeed`; when it is gone the food is dry (the chicken is served).
class WaterFading : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<Eatable> eatable;
    engine::Ref<engine::SpriteRenderer> waterRenderer;
    /// Opacity per second.
    float fadeSpeed = 0.6f;
    bool fadeRoutine = false;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    bool isFading = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    static void Describe(engine::Schema<WaterFading>& s);

protected:
    void Update() override;

private:
    void DryingComplete();
};

/// A plastic sheet that flies off when tapped.
class PlasticSheet : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    void OnMouseDown() override;
    static void Describe(engine::Schema<PlasticSheet>& s);

private:
    bool flying_ = false;
};

}  // namespace Velmora::Trickset::VegsWashingAndCutting
