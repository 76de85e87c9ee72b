/*
 * Throws each accepted item into its bin and counts the landings toward the win.
 * MoveBrush_TowardsRect reparents the item and queues a jump to the rim, a fall and a landing
 * callback; the callback plays the clip, bounces the bin, hides the item, raises counter and
 * starts LevelCompleted. Two counts differ while an item is in the air: thrown_ decides LevelWon,
 * counter feeds the win routine. Start records the bins' resting scales first, because Bounce
 * restores from them.
 */
#include "levels/drag/PaperMetal/PaperMetalManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/drag/templates/canvasdrag/CountedWin.h"
#include "levels/drag/PaperMetal/ItemMover.h"

namespace Velmora::Trickset::PaperMetal {

using Velmora::Core::AudioSources;

namespace {
constexpr int kThrownSibling = 2;  // after the bins' backs, before their fronts
constexpr int kBounceVibrato = 5;
constexpr float kBounceElasticity = 0.5f;

/// The member's name, which is its clip's (none for None).
std::string ClipOf(SFX sfx) {
    switch (sfx) {
        case SFX::paper: return "paper";
        case SFX::metal1: return "metal1";
        case SFX::metal2: return "metal2";
        case SFX::None: break;
    }
    // None, or a value outside the enum, gives an empty name, which the landing takes as no sound.
    return {};
}
}  // namespace

void PaperMetalManager::Start() {
    Common::LendGameplayCamera(stepCanvas.get());
    for (const auto& bin : {paperDustbin, metalDustbin})
        if (bin) rests_.emplace_back(bin->transform(), bin->transform()->localScale());
    CheckData();
}

// These checks only log; the level still starts with the data it has.
void PaperMetalManager::CheckData() const {
    const auto items = GetComponentsInChildren<ItemMover>(true);
    if (static_cast<int>(items.size()) < kItems)
        engine::LogError("{}: PaperMetalManager holds {} items and completes after {}; the level cannot be finished",
                         gameObject()->name, items.size(), kItems);
    if (!placeParent)
        engine::LogError("{}: PaperMetalManager.placeParent is missing; a thrown item stays where it is let go",
                         gameObject()->name);
    for (const ItemMover* item : items)
        if (!item->moveToTr)
            engine::LogError("{}: ItemMover '{}' has no moveToTr; it lands where it is let go", gameObject()->name,
                             item->gameObject()->name);
}

void PaperMetalManager::MoveBrush_TowardsRect(ItemMover& itemMover) {
    engine::Transform* t = itemMover.transform();
    // Counted at the throw, not the landing, so LevelWon() turns true as the fourth item is let
    // go, while counter is still at most 3.
    ++thrown_;
    // A taken item takes no more touches: a press on its bin goes through it.
    if (auto* picture = itemMover.GetComponent<engine::Graphic>()) picture->raycastTarget = false;
    if (engine::Transform* parent = placeParent.get()) {
        t->SetParent(parent, true);
        t->SetSiblingIndex(kThrownSibling);
    }
    const bool metal = itemMover.typeOfItem == itemType::metal;
    const engine::Transform* rim = (metal ? metalContainerTop : paperContainerTop).get();
    // Read after the reparenting, because both tweens move in the parent's local space. The local
    // position of moveToTr is used unconverted, so it has to be laid out in that same space.
    const engine::Vector3 end = itemMover.moveToTr ? itemMover.moveToTr->localPosition() : t->localPosition();
    const engine::Transform* space = t->parent();
    // The rim's world position is brought into the item's parent space; without a parent, local
    // and world agree. With no rim the peak lies throwPower above the end: an end at y = -200 with
    // the default 80 gives -120.
    const engine::Vector3 top = rim ? (space ? space->InverseTransformPoint(rim->position()) : rim->position())
                                    : end + engine::Vector3(0.0f, throwPower, 0.0f);
    // Tweens still running on either handle would fight the throw over the item's position.
    engine::tweens::Kill(t);
    if (itemMover.rectTransform) engine::tweens::Kill(itemMover.rectTransform.get());
    engine::SequenceHandle seq = engine::tweens::Sequence();
    // With the defaults the item is at the rim after 0.55 s and at rest after 0.85 s; easing out,
    // then in, slows it at the top and speeds up the fall.
    seq.Append(engine::tweens::LocalJump(t, top, throwPower, 1, throwDuration).SetEase(engine::Ease::OutQuad));
    seq.Append(engine::tweens::LocalMove(t, end, fallDuration).SetEase(engine::Ease::InQuad));
    // The callback runs later, so it captures refs and copied values instead of itemMover, and
    // gives up if the manager or the item is gone by then.
    const engine::Ref<PaperMetalManager> self(this);
    const engine::Ref<engine::GameObject> object(itemMover.gameObject());
    const SFX clip = itemMover.soundFX;
    const engine::Ref<engine::GameObject> bin(metal ? metalDustbin : paperDustbin);
    seq.AppendCallback([self, object, clip, bin] {
        if (!self || !object) return;
        const std::string name = ClipOf(clip);
        if (!name.empty()) Common::PlayGameplaySfx(AudioSources::gameplaySounds, name);
        if (bin) self->Bounce(bin.get());
        object->SetActive(false);
        // Raised before the routine starts, so the fourth landing's routine is handed a count of
        // 4.
        ++self->counter;
        self->StartCoroutine(self->LevelCompleted());
    });
    seq.SetLink(gameObject());
}

void PaperMetalManager::Bounce(engine::GameObject* bin) {
    engine::Transform* t = bin->transform();
    const auto rest = std::find_if(rests_.begin(), rests_.end(), [&](const auto& r) { return r.first.get() == t; });
    engine::tweens::Kill(t);
    // Restoring the scale after the kill keeps bounces from adding up: a punch stopped at 1.05
    // would otherwise be the base of the next. A bin with no recorded rest bounces from its
    // current scale.
    if (rest != rests_.end()) t->SetLocalScale(rest->second);
    engine::tweens::PunchScale(t, engine::Vector3(containerBounceScale), containerBounceDuration, kBounceVibrato,
                               kBounceElasticity);
}

engine::Routine PaperMetalManager::LevelCompleted() {
    // Completion is requested once, by the first routine that finds all four in.
    return CanvasDrag::CountedWin(counter, kItems, completing_, stepCanvas, kWaitSeconds);
}

std::vector<CanvasMove> PaperMetalManager::RemainingMoves() const {
    std::vector<CanvasMove> moves;
    // An item whose bin is not set yields no move, so the list can be shorter than the number of
    // items.
    for (const ItemMover* item : GetComponentsInChildren<ItemMover>()) {
        const engine::Ref<engine::GameObject>& bin = item->typeOfItem == itemType::metal ? metalDustbin : paperDustbin;
        if (bin) moves.push_back({engine::Ref<engine::GameObject>(item->gameObject()), bin});
    }
    return moves;
}

void PaperMetalManager::Describe(engine::Schema<PaperMetalManager>& s) {
    using C = PaperMetalManager;
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &C::stepCanvas);
    s.Field("placeParent", &C::placeParent);
    s.Field("paperDustbin", &C::paperDustbin);
    s.Field("metalDustbin", &C::metalDustbin);
    s.Field("paperContainerTop", &C::paperContainerTop);
    s.Field("metalContainerTop", &C::metalContainerTop);
    s.Field("counter", &C::counter);
    s.Field("throwPower", &C::throwPower);
    s.Field("throwDuration", &C::throwDuration);
    s.Field("fallDuration", &C::fallDuration);
    s.Field("containerBounceScale", &C::containerBounceScale);
    s.Field("containerBounceDuration", &C::containerBounceDuration);
}

}  // namespace Velmora::Trickset::PaperMetal
