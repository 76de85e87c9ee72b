/*
 * Lets the player put items on a letter in a fixed order and plays the letter's animations around
 * it. The counter is both the number of items placed and the index of the next one allowed, so
 * PickItem, Lower and PlaceItemOnRequiredPlace all compare against it. A drop on the slot starts a
 * move and a turn, and the turn's end calls Landed. The first landing leads to the fold, during
 * which input is off; the last one plays the signing and requests completion. AnimationEvent
 * supplies the sounds and picture changes for those animations.
 */
#include "levels/drag/LetterSign/LetterSignHandler.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/AnimationClip.h"
#include "engine/render/fx/AnimatorController.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/LetterSign/AnimationEvent.h"

namespace Velmora::Trickset::LetterSign {

namespace {
constexpr int kRaise = 2;             // orders a held next item is raised by
constexpr int kThirdRaise = 10;       // orders the third landed item is raised by
constexpr float kPlaceSeconds = 0.5f;
constexpr float kFoldDelay = 0.7f;    // seconds after the first landing, unscaled
constexpr float kSignSeconds = 3.5f;  // from the last landing to the completion

void AddOrder(engine::GameObject* item, int by) {
    if (auto* r = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) r->sortingOrder += by;
}

void PlayLetterClip(const char* clip) { Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, clip); }
}  // namespace

// Landed reads fixedEndDelay back from these options for its completion request, so kSignSeconds
// has to cover the signing animation.
LetterSignHandler::LetterSignHandler()
    : SlotDragManager({.pickLayer = SlotPickLayer::Keep, .miss = SlotMiss::JumpBack, .useEndDelay = false,
                       .fixedEndDelay = kSignSeconds}) {}

void LetterSignHandler::Start() {
    SlotDragManager::Start();
    if (letterItems.size() > placedObject.size())
        engine::LogError("{}: LetterSignHandler.placedObject has {} places for {} letterItems; the items past it "
                         "cannot be placed",
                         gameObject()->name, placedObject.size(), letterItems.size());
}

int LetterSignHandler::IndexOf(const engine::GameObject* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < letterItems.size(); ++i)
        if (letterItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

// Items and places are paired by index. An unknown item, or one past the end of placedObject,
// yields null, which PickItem treats as not draggable.
engine::GameObject* LetterSignHandler::SlotOf(engine::GameObject* item) const {
    const int i = IndexOf(item);
    return i >= 0 && i < static_cast<int>(placedObject.size()) ? placedObject[i].get() : nullptr;
}

void LetterSignHandler::PickItem(engine::GameObject* item) {
    // Selection and position are recorded for whichever item is touched, but only the next one is
    // raised and dragged. With counter at 1, touching item 2 gets no further than the log line.
    selectedItem = item;
    lastPosition = engine::Vector2(item->transform()->position());
    const int i = IndexOf(item);
    engine::LogInfo("{}: {}", item->name, i);
    if (i != counter || !SlotOf(item)) return;
    AddOrder(item, kRaise);
    // Holds the slot's object, not a renderer; the placing step reads it as the parent for the
    // item.
    activeRenderer = SlotOf(item);
    isDragging = true;
}

// Takes back the raise from PickItem. It compares with counter, so it has to run before counter
// moves on; afterwards the item would keep its extra 2 orders.
void LetterSignHandler::Lower(engine::GameObject* item) {
    if (IndexOf(item) == counter) AddOrder(item, -kRaise);
}

void LetterSignHandler::Miss(engine::GameObject* item) {
    Lower(item);
    activeRenderer.reset();
    // lastPosition has no depth, so the item returns at Z 0 whatever its Z was at the pick.
    item->transform()->SetPosition(engine::Vector3(lastPosition, 0.0f));
}

void LetterSignHandler::PlaceItemOnRequiredPlace() {
    engine::GameObject* item = selectedItem.get();
    engine::GameObject* place = activeRenderer.get();
    // Only the next item lands: a flag left set by the landing before must not seat another one.
    if (!isPlacable || !item || !place || IndexOf(item) != counter) {
        if (item) Miss(item);
        return;
    }
    Lower(item);
    isPlacable = false;
    isDragging = false;
    RemoveCollider(item);
    engine::Haptics::Play(engine::HapticType::Medium);
    // The object's name doubles as the clip name, so renaming either of these two items in the
    // scene silences it.
    if (item->name == "seal" || item->name == "stamp") PlayLetterClip(item->name.c_str());
    // Input stays off from the first drop until the fold has played; FoldAfterFirstLanding turns
    // it back on.
    if (counter == 0) GameBase::isInputDisabled = true;
    ++counter;
    engine::Transform* t = item->transform();
    // With the slot as parent, local zero is the slot's origin, which is where the move below
    // ends.
    t->SetParent(place->transform(), true);
    // counter has already been increased, so 3 means the item at index 2.
    if (counter == 3) AddOrder(item, kThirdRaise);
    engine::tweens::LocalMove(t, engine::Vector3(0.0f), kPlaceSeconds).SetEase(engine::Ease::OutBounce);
    const engine::Ref<LetterSignHandler> self(this);
    const engine::Ref<engine::GameObject> placed(item);
    // Move and turn both last 0.5 s, and only the turn carries the callback, so Landed runs once
    // per item.
    engine::tweens::Rotate(t, place->transform()->eulerAngles(), kPlaceSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self, placed] {
            if (self) self->Landed(placed.get());
        });
}

void LetterSignHandler::Landed(engine::GameObject* /*item*/) {
    activeRenderer.reset();
    const engine::Ref<LetterSignHandler> self(this);
    // Tied to the handler: the fold and the input it holds end with the level.
    engine::tweens::DelayedCall(kFoldDelay, [self] {
        if (self) self->FoldAfterFirstLanding();
    }).SetTarget(this).SetLink(gameObject());
    // counter includes the item that just landed, so with three places this holds on the third
    // landing.
    if (counter == static_cast<int>(placedObject.size())) {
        EventsManager::onDisableUI();
        if (letterAnimator) letterAnimator->Play("LetterSign");
        EventsManager::ScheduleLevelComplete(this, options.fixedEndDelay);
    }
    isPlacable = false;
}

void LetterSignHandler::FoldAfterFirstLanding() {
    if (counter != 1) return;
    // Stays 0 without an animator, a controller or a clip named LetterFold; input is then released
    // with no wait for the fold. With a clip of 1.2 s, input is off for 0.5 + 0.7 + 1.2 = 2.4 s
    // from the drop.
    float length = 0.0f;
    if (engine::Animator* animator = letterAnimator.get()) {
        if (const engine::AnimatorController* controller = animator->runtimeAnimatorController.get())
            for (const auto& clip : controller->animationClips())
                if (clip && clip->name == "LetterFold") {
                    length = clip->length;
                    break;
                }
        animator->Play("LetterFold");
    }
    engine::tweens::DelayedCall(length, [] { GameBase::isInputDisabled = false; }).SetTarget(this).SetLink(gameObject());
}

void LetterSignHandler::Describe(engine::Schema<LetterSignHandler>& s) {
    using M = LetterSignHandler;
    Fields<M>()
        .Field("letterAnimator", &M::letterAnimator)
        .Field("letterItems", &M::letterItems)
        .Field("placedObject", &M::placedObject)
        .Field("placedCounter", &M::counter)
        .Declare(s, "letterAnimator activeRenderer letterItems placedObject selectedItem lastPosition isDragging "
                    "placedCounter isPlacable requiredDistance componentsLayer");
}

void AnimationEvent::Start() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void AnimationEvent::PlayFoldSound() { PlayLetterClip("FlipLetter"); }

void AnimationEvent::changeSprite() {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) return;
    // Read before the picture is replaced. The first call finds the open letter and hides the
    // circle box; the second finds the folded picture and shows it. Testing after the assignment
    // would show the box on the first fold.
    const bool folded = r->sprite == letterFoldSprite;
    if (circleBox) circleBox->SetActive(folded);
    r->sprite = letterFoldSprite;
    if (rectBox && r->sprite == letterFoldSprite) rectBox->SetActive(true);
    PlayLetterClip("paperFold");
}

void AnimationEvent::PlaySignatureSound() { PlayLetterClip("signature"); }

void AnimationEvent::Describe(engine::Schema<AnimationEvent>& s) {
    s.Base<engine::Behaviour>();
    s.Field("letterFoldSprite", &AnimationEvent::letterFoldSprite);
    s.Field("rectBox", &AnimationEvent::rectBox);
    s.Field("circleBox", &AnimationEvent::circleBox);
    s.Field("spriteRenderer", &AnimationEvent::spriteRenderer);
    // The animations' events call these operations by name, so the strings must match the names
    // used in the clips.
    s.Method("PlayFoldSound", &AnimationEvent::PlayFoldSound);
    s.Method("changeSprite", &AnimationEvent::changeSprite);
    s.Method("PlaySignatureSound", &AnimationEvent::PlaySignatureSound);
}

}  // namespace Velmora::Trickset::LetterSign
