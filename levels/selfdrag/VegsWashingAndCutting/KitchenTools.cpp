/*
 * Turns presses, drags and trigger contacts on the kitchen tools into stage changes on the foods.
 * Drying moves a vegetable on to Cutting and a chicken straight to Complete; a knife stroke takes
 * a vegetable from Cutting to Complete. Both paths to Complete set the stage first, then send the
 * food to its plate, then ask the level to check completion, because that check reads the stages.
 * Tissues pass from the box to the drag manager, whose pressed and used flags decide whether a
 * drying area fades. Delayed work runs in tween callbacks, which hold refs and test them, since an
 * object may be gone by then.
 */
#include "levels/selfdrag/VegsWashingAndCutting/KitchenTools.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/VegsWashingAndCutting/Eatable.h"

namespace Velmora::Trickset::VegsWashingAndCutting {

namespace {
using SelfDrag::Channel;
constexpr float kSlideSeconds = 0.25f;
constexpr float kCutReach = 1.5f;  // world units, x and y, knife to the board place
constexpr int kHeldTissueOrder = 15, kDroppedTissueOrder = 8;
constexpr float kBinReach = 1.0f;  // world units, 3D
}  // namespace

// ---- knife ----

void KnifeForVegsWashingAndCutting::Awake() {
    SelfDragItem::Awake();
    // Remembers the resting picture before any press can replace it; SlideHome puts it back.
    if (knifeRenderer) _initialSprite = knifeRenderer->sprite;
}

// Picking the knife up again during its slide home must stop that tween, or it would keep pulling
// the knife away from the pointer.
void KnifeForVegsWashingAndCutting::Pressed() {
    slide_.Kill();
    if (knifeRenderer && knifeTopViewSprite) knifeRenderer->sprite = knifeTopViewSprite;
}

// The order matters: the slide home starts on every release, and TryCut then cancels it through
// slide_ if a cut begins. Reversed, the slide would start on top of the cut.
void KnifeForVegsWashingAndCutting::Released() {
    SlideHome();
    TryCut();
}

void KnifeForVegsWashingAndCutting::SlideHome() {
    engine::Ref<KnifeForVegsWashingAndCutting> self(this);
    slide_ = Own(engine::tweens::Move(transform(), startPosition, kSlideSeconds))
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     KnifeForVegsWashingAndCutting* knife = self.get();
                     // The resting picture returns only on arrival, and not while a cut is
                     // running, since the cut needs the top view.
                     if (knife && !knife->isCutting && knife->knifeRenderer) knife->knifeRenderer->sprite = knife->_initialSprite;
                 });
}

// Starts a cut if the food on the board is a vegetable at the Cutting stage and the knife was let
// go close enough; otherwise it changes nothing and the slide home goes on. Chicken is refused
// whatever its stage, because it is finished by drying.
void KnifeForVegsWashingAndCutting::TryCut() {
    VegsWashingAndCutting* level = manager.get();
    Eatable* food = level ? level->CurrentEatableOnBoard() : nullptr;
    engine::Transform* board = level ? level->cuttingBoardPoint.get() : nullptr;
    if (!food || !board || food->currentStage != ProcessingStage::Cutting || food->foodType == FoodType::Chicken) return;
    const engine::Vector3 at = transform()->position(), b = board->position();
    // Depth is ignored, and the limit itself is outside: with the board at (0, 0), a release at
    // (1.2, 0.9) is exactly 1.5 away and does not cut.
    if (glm::distance(engine::Vector2(at), engine::Vector2(b)) >= kCutReach) return;

    // Food and knife both stop being clickable for the length of the cut. The knife gets this back
    // at the end; the food goes to its plate instead.
    food->clickable = false;
    if (food->foodType == FoodType::Carrot) food->transform()->SetEulerAngles({0.0f, 0.0f, -90.0f});
    clickable = false;
    if (knifeRenderer && knifeTopViewSprite) knifeRenderer->sprite = knifeTopViewSprite;
    isCutting = true;
    // The cut takes the knife: the slide home of this release would fight it.
    slide_.Kill();
    engine::Ref<KnifeForVegsWashingAndCutting> self(this);
    engine::Ref<Eatable> cut(food);
    // The last stroke is built apart from the sequence so that a start callback can be attached to
    // it. The animator and the sound therefore begin 0.75 s into the cut, once the two approach
    // moves are over.
    engine::TweenHandle stroke = engine::tweens::MoveX(transform(), b.x + 0.3f, 1.0f).SetEase(engine::Ease::Linear);
    stroke.OnStart([self] {
        if (KnifeForVegsWashingAndCutting* knife = self.get()) {
            if (knife->KnifeAnimator) knife->KnifeAnimator->SetEnabled(true);
            SelfDrag::PlayClip(Channel::gameplaySounds2, "VCutting");
        }
    });
    // With the board at x = 2 the knife goes to 2.0 in 0.25 s, back to 1.5 in 0.5 s, then across
    // to 2.3 in 1 s, which makes 1.75 s in all.
    Own(engine::tweens::Sequence()
            .Append(engine::tweens::Move(transform(), b, 0.25f).SetEase(engine::Ease::InOutQuad))
            .Append(engine::tweens::MoveX(transform(), b.x - 0.5f, 0.5f).SetEase(engine::Ease::Linear))
            .Append(stroke)
            .OnComplete([self, cut] {
                KnifeForVegsWashingAndCutting* knife = self.get();
                if (!knife) return;
                if (Eatable* food = cut.get()) {
                    if (food->foodRenderer && food->finalPlateSprite) food->foodRenderer->sprite = food->finalPlateSprite;
                }
                if (knife->KnifeAnimator) knife->KnifeAnimator->SetEnabled(false);
                // Must be cleared before SlideHome below, whose end restores the resting picture
                // only when no cut is running.
                knife->isCutting = false;
                knife->clickable = true;
                // The food is looked up again through its ref; if it is gone, the knife still
                // recovers and slides home.
                if (Eatable* food = cut.get()) {
                    food->currentStage = ProcessingStage::Complete;
                    food->MoveIntoPlate();
                }
                knife->SlideHome();
                // Comes after the stage is set to Complete, so the food just cut already counts as
                // finished.
                if (knife->manager) knife->manager->CheckCompletion();
            }));
}

void KnifeForVegsWashingAndCutting::Describe(engine::Schema<KnifeForVegsWashingAndCutting>& s) {
    Fields<KnifeForVegsWashingAndCutting>()
        .Field("manager", &KnifeForVegsWashingAndCutting::manager)
        .Field("knifeRenderer", &KnifeForVegsWashingAndCutting::knifeRenderer)
        .Field("knifeTopViewSprite", &KnifeForVegsWashingAndCutting::knifeTopViewSprite)
        .Field("KnifeAnimator", &KnifeForVegsWashingAndCutting::KnifeAnimator)
        .Field("initialSprite", &KnifeForVegsWashingAndCutting::_initialSprite)
        .Field("isCutting", &KnifeForVegsWashingAndCutting::isCutting)
        .Declare(s, "manager knifeRenderer knifeTopViewSprite KnifeAnimator _isPressed _mainCamera _initialPosition "
                    "_offset _initialSprite isCutting _isClickable");
}

// ---- tap ----

void SinkTap::OnMouseDown() {
    if (GameBase::isInternetPanel) return;
    SelfDrag::PlayClip(Channel::gameplaySounds, "VWaterTapClick");
    // A new fade replaces the running one, so a basin drained while filling never announces water.
    if (sinkWater) engine::tweens::Kill(sinkWater.get());
    if (isWaterOn) {
        isWaterOn = false;
        if (sinkWaterParticle) sinkWaterParticle->Stop();
        SelfDrag::PlayClip(Channel::gameplaySounds2, "VWaterDrain");
        if (sinkWater) engine::tweens::Fade(sinkWater.get(), 0.0f, 0.3f).SetEase(engine::Ease::Linear).SetLink(gameObject());
        return;
    }
    isWaterOn = true;
    if (sinkWaterParticle) sinkWaterParticle->Play();
    SelfDrag::PlayClip(Channel::gameplaySounds2, "VWaterFill", true);
    // With no water picture there is no fade to wait for, so the event is raised at once.
    if (!sinkWater) {
        VegsWashingAndCutting::EnableWater();
        return;
    }
    engine::tweens::Fade(sinkWater.get(), 1.0f, 0.4f)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([] { VegsWashingAndCutting::EnableWater(); });
}

void SinkTap::Describe(engine::Schema<SinkTap>& s) {
    s.Field("sinkWater", &SinkTap::sinkWater);
    s.Field("sinkWaterParticle", &SinkTap::sinkWaterParticle);
    s.Field("isWaterOn", &SinkTap::isWaterOn);
}

// ---- tissues ----

void Tissue::Awake() { _collider = GetComponent<engine::Collider2D>(); }

// Any first drop uses the tissue up, even one that never touched food, and a used tissue can no
// longer start a fade. It can still be dragged by its new collider, and each later drop tests the
// bin again.
void Tissue::StopDrag() {
    if (!isUsed) {
        isUsed = true;
        if (_collider) engine::Destroy(_collider.get());
        // A tissue lacking the renderer or the used picture gets no replacement collider here.
        if (tissueRenderer && usedTissueSprite) {
            tissueRenderer->sprite = usedTissueSprite;
            _collider = gameObject()->AddComponent<engine::CircleCollider2D>();
        }
    }
    // Once disposal has begun, further drops must not start a second set of tweens.
    if (_isDisposing || !dustbinRef) return;
    const engine::Vector3 bin = dustbinRef->transform()->position();
    // Unlike the knife's reach, this counts depth and includes the limit: a tissue (0.6, 0.8, 0)
    // away from the bin is exactly 1 unit off and is thrown away.
    if (glm::distance(transform()->position(), bin) > kBinReach) return;
    _isDisposing = true;
    engine::Ref<Tissue> self(this);
    engine::tweens::Move(transform(), bin, 0.2f).SetLink(gameObject());
    // The shrink lasts twice as long as the move, so the tissue reaches the bin halfway through
    // it. Destruction hangs on the shrink because that tween ends last.
    engine::tweens::Scale(transform(), 0.0f, 0.4f).SetEase(engine::Ease::Linear).SetLink(gameObject()).OnComplete([self] {
        if (Tissue* t = self.get()) engine::Destroy(t->gameObject());
    });
}

void Tissue::Describe(engine::Schema<Tissue>& s) {
    s.Field("tissueRenderer", &Tissue::tissueRenderer);
    s.Field("usedTissueSprite", &Tissue::usedTissueSprite);
    s.Field("dustbinRef", &Tissue::dustbinRef);
    s.Field("isPressed", &Tissue::isPressed);
    s.Field("isUsed", &Tissue::isUsed);
    s.Field("_isDisposing", &Tissue::_isDisposing);
}

void TissueBox::OnMouseDown() {
    if (GameBase::isInternetPanel) return;
    Eatable* onBoard = manager ? manager->CurrentEatableOnBoard() : nullptr;
    // Each press that passes this test makes one more tissue; there is no limit on how many are
    // out at once.
    if (!tissueTemplate || !manager || !onBoard || onBoard->foodType != FoodType::Chicken ||
        onBoard->currentStage != ProcessingStage::Cleaning) {
        engine::LogWarning("Cannot spawn a tissue: check the tissue template, the food on the board and its state");
        return;
    }
    // Without a spawn point the tissue appears at the box itself.
    const engine::Vector3 from = (spawnPoint ? spawnPoint.get() : transform())->position();
    // A child of the level, so it leaves with it.
    engine::GameObject* copy = engine::Instantiate(tissueTemplate->gameObject(), {from.x, from.y, -5.0f},
                                                   engine::Quaternion(1, 0, 0, 0), manager->transform());
    if (!copy) return;
    copy->SetActive(true);
    // The bin is handed over here because StopDrag skips disposal when a tissue has no bin.
    if (auto* tissue = copy->GetComponent<Tissue>()) tissue->dustbinRef = binToDispose;
}

void TissueBox::Describe(engine::Schema<TissueBox>& s) {
    s.Field("manager", &TissueBox::manager);
    s.Field("tissueTemplate", &TissueBox::tissueTemplate);
    s.Field("spawnPoint", &TissueBox::spawnPoint);
    s.Field("binToDispose", &TissueBox::binToDispose);
    s.Field("boxTissueRenderer", &TissueBox::boxTissueRenderer);
    s.Field("tissueBoxCollider", &TissueBox::tissueBoxCollider);
}

// Press, hold and release are tested in that order within one frame, so a tissue picked up in this
// frame can also be moved and dropped in it.
void TissueDragManager::Update() {
    if (GameBase::isInternetPanel) return;
    engine::Camera* cam = mainCamera ? mainCamera.get() : SelfDrag::MainCamera();
    if (!cam) return;
    const engine::PointerState p = engine::Input::PrimaryPointer();
    if (p.down) {
        const engine::Ray ray = cam->ScreenPointToRay(p.position);
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(engine::Vector2(ray.origin), engine::Vector2(ray.direction));
        if (engine::Collider2D* c = hit.collider.get())
            if (Tissue* tissue = c->GetComponent<Tissue>()) {
                _selectedTissue = tissue;
                tissue->isPressed = true;
                if (tissue->tissueRenderer) tissue->tissueRenderer->sortingOrder = kHeldTissueOrder;
                const engine::Vector3 at = tissue->transform()->position();
                // Keeps the grabbed point under the pointer. A tissue at x = 2.0 hit at 2.3 gives
                // -0.3, so a pointer at 5.0 puts it at 4.7; without the offset its centre would
                // jump to the pointer.
                _offset = {at.x - hit.point.x, at.y - hit.point.y, at.z};
                SelfDrag::PlayClip(Channel::gameplaySounds, "VClick");
            }
    }
    Tissue* held = _selectedTissue.get();
    if (p.held && held) {
        const engine::Vector3 w = cam->ScreenToWorldPoint({p.position.x, p.position.y, 0.0f});
        held->transform()->SetPosition({w.x + _offset.x, w.y + _offset.y, 0.0f});
    }
    if (p.up && held) {
        if (held->tissueRenderer) held->tissueRenderer->sortingOrder = kDroppedTissueOrder;
        // The pressed flag is cleared before StopDrag, so a tissue that has been let go no longer
        // counts as held for a drying area it enters.
        held->isPressed = false;
        held->StopDrag();
        _selectedTissue.reset();
    }
}

void TissueDragManager::Describe(engine::Schema<TissueDragManager>& s) {
    s.Field("mainCamera", &TissueDragManager::mainCamera);
    s.Field("_selectedTissue", &TissueDragManager::_selectedTissue);
    s.Field("_offset", &TissueDragManager::_offset);
}

// ---- drying area ----

void WaterFading::OnTriggerEnter2D(engine::Collider2D* other) {
    Tissue* tissue = other ? other->GetComponent<Tissue>() : nullptr;
    // The flags are sampled on entry, not each frame. A used tissue coming in sets fading to
    // false, and colliders without a tissue leave it as it was.
    if (tissue) isFading = tissue->isPressed && !tissue->isUsed;
}

void WaterFading::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->GetComponent<Tissue>()) isFading = false;
}

void WaterFading::Update() {
    if (!isFading || !waterRenderer) return;
    // Scaling by frame time makes the rate independent of the frame rate. At 0.6 a second a full
    // overlay takes about 1.7 s, or 0.01 per frame at 60 frames a second. Progress is kept when
    // the tissue leaves, since the alpha itself stores it.
    const float a = waterRenderer->alpha() - engine::Time::deltaTime() * fadeSpeed;
    waterRenderer->SetAlpha(a);
    if (a <= 0.0f) DryingComplete();
}

// Ends the fade for good: alpha, which may have stepped below zero, is set to exactly 0, and the
// disabled collider keeps later tissues from starting it again.
void WaterFading::DryingComplete() {
    isFading = false;
    if (waterRenderer) waterRenderer->SetAlpha(0.0f);
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    SelfDrag::PlayClip(Channel::gameplaySounds, "VDone");
    Eatable* food = eatable.get();
    if (!food) return;
    if (food->foodType == FoodType::Chicken) {
        food->currentStage = ProcessingStage::Complete;
        food->MoveIntoPlate();
        if (food->manager) food->manager->CheckCompletion();
    } else {
        // The vegetable stays where it is; this stage is what TryCut looks for.
        food->currentStage = ProcessingStage::Cutting;
    }
}

void WaterFading::Describe(engine::Schema<WaterFading>& s) {
    s.Field("eatable", &WaterFading::eatable);
    s.Field("waterRenderer", &WaterFading::waterRenderer);
    s.Field("fadeRoutine", &WaterFading::fadeRoutine);
    s.Field("boxCollider2D", &WaterFading::boxCollider2D);
    s.Field("isFading", &WaterFading::isFading);
}

// ---- sheet ----

void PlasticSheet::OnMouseDown() {
    // The flag blocks further taps during the 0.7 s flight, which would otherwise start a second
    // sequence from a position already in motion.
    if (GameBase::isInternetPanel || flying_) return;
    flying_ = true;
    SelfDrag::PlayClip(Channel::gameplaySounds, "VClick");
    engine::Ref<PlasticSheet> self(this);
    const engine::Vector3 at = transform()->position();
    engine::tweens::Sequence()
        .Append(engine::tweens::MoveY(transform(), at.y + 0.5f, 0.2f).SetEase(engine::Ease::Linear))
        .Append(engine::tweens::MoveX(transform(), at.x - 10.0f, 0.5f).SetEase(engine::Ease::InOutQuad))
        .OnComplete([self] {
            if (PlasticSheet* sheet = self.get()) engine::Destroy(sheet->gameObject());
        })
        .SetTarget(this)
        .SetLink(gameObject());
}

// Nothing is registered, as the only field is the in-flight flag.
void PlasticSheet::Describe(engine::Schema<PlasticSheet>&) {}

}  // namespace Velmora::Trickset::VegsWashingAndCutting
