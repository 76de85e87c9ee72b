/*
 * Runs a hand that is dragged into items, grabs one at a time, carries it away and returns for the
 * next. The state field drives the flow: Update listens to the pointer only in Ready and Dragging,
 * and after that tween callbacks pass control on, from PickingUp through Exiting and Returning to
 * Ready or Complete. TheftItem tells whether the hand touches it and remembers being taken, while
 * activeItem tells the later steps which one is in the hand. Awake must run first, since it caches
 * the collider, sprite and home position the other steps rely on.
 */
#include "levels/drag/PantSteal/PantStealController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/OptionalValueOps.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/SettingsState.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::PantSteal {

using Velmora::Core::AudioSources;

// ---- an item ----

void TheftItem::Init() {
    if (itemTf) itemCol = itemTf->gameObject()->GetComponent<engine::Collider2D>();
}

// IsConfigured comes before the active test because that test dereferences itemTf.
bool TheftItem::IsReady() const { return !isStolen_ && IsConfigured() && itemTf->gameObject()->activeInHierarchy(); }

bool TheftItem::IsHandInside(const engine::Collider2D* handCol) const {
    if (!IsReady() || !handCol) return false;
    const engine::ColliderDistance2D d = engine::Physics2D::Distance(handCol, pickupZone.get());
    return d.isValid && d.isOverlapped;
}

// Called when the grab begins, not when the item reaches the hand, so no later search can find it
// again.
void TheftItem::MarkStolen() {
    isStolen_ = true;
    if (itemCol) itemCol->SetEnabled(false);
}

void TheftItem::AttachToTarget(engine::Transform* target) {
    if (!itemTf || !target) return;
    itemTf->SetParent(target, true);
    itemTf->SetPosition(target->position());
    itemTf->SetRotation(target->rotation());
}

void TheftItem::Disable() {
    if (itemTf) itemTf->gameObject()->SetActive(false);
}

void TheftItem::Describe(engine::Schema<TheftItem>& s) {
    s.Field("itemTf", &TheftItem::itemTf);
    s.Field("pickupZone", &TheftItem::pickupZone);
    s.Field("itemCol", &TheftItem::itemCol);
}

// ---- the controller ----

void PantStealController::Awake() {
    stepCamera = Common::StepCamera();
    if (handTf) {
        handCol = handTf->gameObject()->GetComponent<engine::Collider2D>();
        handSpriteRenderer = handTf->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (handSpriteRenderer) initialHandSprite = handSpriteRenderer->sprite;
        homePosition = handTf->position();
    }
    InitializeItems();
    validItemCount = CountValidItems();
    state = HandState::Ready;
}

void PantStealController::InitializeItems() {
    for (std::optional<TheftItem>& item : items)
        if (item) item->Init();
}

int PantStealController::CountValidItems() const {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const auto& item) { return item && item->IsConfigured(); }));
}

// Null while nothing is being taken or the slot is empty. The pointer leads into items, so it must
// not be kept across a change to that vector.
PantStealController::TheftItem* PantStealController::Active() {
    if (activeItem < 0 || activeItem >= static_cast<int>(items.size()) || !items[activeItem]) return nullptr;
    return &*items[activeItem];
}

void PantStealController::Update() {
    if (state != HandState::Ready && state != HandState::Dragging) return;
    if (Common::InputHeld()) return;
    if (!stepCamera || !handTf || !handCol || !itemHoldPoint) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) TryBeginDrag();
    if (state == HandState::Dragging && pointer.held) DragHand();
    // The state is tested again because DragHand may have just started a steal, and a release in
    // that same frame must not send the hand home.
    if (state == HandState::Dragging && pointer.up) EndDrag();
}

engine::Vector3 PantStealController::GetPointerWorldPosition() const {
    // A screen point needs a depth to become a world point; the hand's own distance from the
    // camera makes the result land at the hand.
    const float depth = std::abs(stepCamera->WorldToScreenPoint(handTf->position()).z);
    engine::Vector3 p = stepCamera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = handTf->position().z;
    return p;
}

void PantStealController::TryBeginDrag() {
    if (state != HandState::Ready || EventsManager::IsPointerOverUI()) return;
    const engine::Vector3 p = GetPointerWorldPosition();
    if (!handCol->enabled() || !handCol->OverlapPoint(engine::Vector2(p))) return;
    state = HandState::Dragging;
    // Keeps the hand from jumping to the finger: a hand at x 2.0 pressed at 1.7 stores 0.3, and a
    // pointer at 4.0 later puts it at 4.3.
    dragOffset = handTf->position() - p;
    engine::tweens::Kill(handTf.get());
    PlayClickSfx();
}

void PantStealController::DragHand() {
    const engine::Vector3 p = GetPointerWorldPosition();
    // std::clamp needs a low bound that is not above the high one, so the corners are sorted per
    // axis first.
    const engine::Vector2 lo = glm::min(clampMin, clampMax);
    const engine::Vector2 hi = glm::max(clampMin, clampMax);
    handTf->SetPosition({std::clamp(p.x + dragOffset.x, lo.x, hi.x), std::clamp(p.y + dragOffset.y, lo.y, hi.y),
                         handTf->position().z});
    const int found = FindOverlappingItem();
    if (found >= 0) BeginSteal(found);
}

// The first match in list order wins when the hand touches several zones at once; -1 means none.
int PantStealController::FindOverlappingItem() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->IsHandInside(handCol.get())) return static_cast<int>(i);
    return -1;
}

// Starts the chain for one item. The index must name a filled slot, which FindOverlappingItem
// ensures. The pointer cannot move the hand during the pick-up, because Update ignores it in
// PickingUp.
void PantStealController::BeginSteal(int index) {
    activeItem = index;
    TheftItem& item = *items[index];
    state = HandState::PickingUp;
    item.MarkStolen();
    ++stolenCount;
    SetHandCollider(false);
    SetHandSprite(pickedHandSprite);
    const float clip = PlayPickFeedback();

    engine::tweens::Kill(item.ItemTf());
    pickupSequence.Kill();
    pickupSequence = engine::tweens::Sequence();
    pickupSequence.Append(engine::tweens::Move(item.ItemTf(), itemHoldPoint->position(), pickupDuration).SetEase(pickupEase));
    pickupSequence.AppendCallback([this, index] {
        if (items[index]) items[index]->AttachToTarget(itemHoldPoint.get());
    });
    // A 1.2 s clip leaves 1.0 s of waiting after the 0.2 s move, a 5 s clip is cut to 3 and leaves
    // 2.8, and a silent pick-up gives -0.2, so no interval is added.
    const float wait = std::min(clip, kMaxClipWait) - pickupDuration;
    if (wait > 0.0f) pickupSequence.AppendInterval(wait);
    pickupSequence.AppendCallback([this] { MoveHandOutside(); });
    pickupSequence.SetLink(gameObject());
}

float PantStealController::PlayPickFeedback() {
    engine::Haptics::Play(engine::HapticType::Medium);
    return PlaySfx(AudioSources::gameplaySounds2, pickSfxName);
}

// Without an exit point the item vanishes where it is and the hand goes straight home. Otherwise
// the item rides along as a child of the hold point.
void PantStealController::MoveHandOutside() {
    if (!exitPoint) {
        DisableStolenItem();
        ReturnHand();
        return;
    }
    state = HandState::Exiting;
    PlayMoveOutSfx();
    engine::tweens::Kill(handTf.get());
    engine::tweens::Move(handTf.get(), exitPoint->position(), exitDuration).SetEase(exitEase).OnComplete([this] {
        DisableStolenItem();
        ReturnHand();
    });
}

// Hides the item before clearing activeItem, because Active() finds it through that index.
void PantStealController::DisableStolenItem() {
    if (TheftItem* item = Active()) item->Disable();
    activeItem = -1;
    SetHandSprite(initialHandSprite);
}

void PantStealController::ReturnHand() {
    state = HandState::Returning;
    engine::tweens::Kill(handTf.get());
    engine::tweens::Move(handTf.get(), GetHomePosition(), returnDuration).SetEase(returnEase).OnComplete([this] {
        OnHandReturned();
    });
}

// Reached only after a steal. With three valid items, the first two returns make the hand
// draggable again and the third, at 3 >= 3, completes the level.
void PantStealController::OnHandReturned() {
    if (validItemCount > 0 && stolenCount >= validItemCount) {
        CompleteLevel();
        return;
    }
    state = HandState::Ready;
    SetHandCollider(true);
}

// A plain release takes nothing, so this return ends in EnableDragging and skips the completion
// test.
void PantStealController::EndDrag() {
    state = HandState::Returning;
    SetHandCollider(false);
    engine::tweens::Kill(handTf.get());
    engine::tweens::Move(handTf.get(), GetHomePosition(), returnDuration).SetEase(returnEase).OnComplete([this] {
        EnableDragging();
    });
}

void PantStealController::EnableDragging() {
    state = HandState::Ready;
    SetHandCollider(true);
}

void PantStealController::CompleteLevel() {
    state = HandState::Complete;
    GameBase::isInputDisabled = true;
    SetHandCollider(false);
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

// The tween callbacks capture this, so the tweens are stopped before they can call into a disabled
// controller.
void PantStealController::OnDisable() {
    pickupSequence.Kill();
    if (handTf) engine::tweens::Kill(handTf.get());
    if (TheftItem* item = Active()) engine::tweens::Kill(item->ItemTf());
}

void PantStealController::SetHandCollider(bool isEnabled) {
    if (handCol) handCol->SetEnabled(isEnabled);
}

// An unset sprite is ignored, leaving the current picture in place.
void PantStealController::SetHandSprite(const engine::AssetRef<engine::Sprite>& sprite) {
    if (handSpriteRenderer && sprite) handSpriteRenderer->sprite = sprite;
}

void PantStealController::PlayClickSfx() { PlaySfx(AudioSources::gameplaySounds, clickSfxName); }

void PantStealController::PlayMoveOutSfx() { PlaySfx(AudioSources::vocalAppreicate, moveOutSfxName); }

// Returns the clip's length in seconds, or 0 on each early exit, which BeginSteal turns into no
// extra wait.
float PantStealController::PlaySfx(AudioSources source, const std::string& sfxName) {
    // An empty name also passes this test, as all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative character values.
    if (std::all_of(sfxName.begin(), sfxName.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return 0.0f;
    if (!Velmora::Core::SettingsState::SoundState()) return 0.0f;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (!sound) return 0.0f;
    sound->PlaySound(source, Velmora::Core::SoundManagerConst::gameplaySounds, sfxName, false);
    const engine::AudioSource* channel = sound->GetAudioSource(source);
    return channel && channel->clip ? channel->clip->length() : 0.0f;
}

void PantStealController::Describe(engine::Schema<PantStealController>& s) {
    using C = PantStealController;
    s.Base<engine::Behaviour>();
    s.Field("handTf", &C::handTf);
    s.Field("exitPoint", &C::exitPoint);
    s.Field("itemHoldPoint", &C::itemHoldPoint);
    s.Field("pickedHandSprite", &C::pickedHandSprite);
    s.Field("items", &C::items);
    s.Field("pickupDuration", &C::pickupDuration);
    s.Field("exitDuration", &C::exitDuration);
    s.Field("returnDuration", &C::returnDuration);
    s.Field("pickupEase", &C::pickupEase);
    s.Field("exitEase", &C::exitEase);
    s.Field("returnEase", &C::returnEase);
    s.Field("clampMin", &C::clampMin);
    s.Field("clampMax", &C::clampMax);
    s.Field("clickSfxName", &C::clickSfxName);
    s.Field("pickSfxName", &C::pickSfxName);
    s.Field("moveOutSfxName", &C::moveOutSfxName);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("state", &C::state);
    s.Field("stolenCount", &C::stolenCount);
    s.Field("validItemCount", &C::validItemCount);
}

}  // namespace Velmora::Trickset::PantSteal
