/*
 * Takes accepted items into their containers and counts them towards the win. Start records where
 * the containers rest and logs data that would block the level. An accepted drop is counted at
 * once and starts its own completion routine, while chained tweens lift the item, drop it in and
 * dip the container. The count therefore does not wait for the animation.
 */
#include "levels/drag/kawaiSpooky/KawaiSpookyManager.h"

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
#include "levels/drag/kawaiSpooky/ItemMover.h"

namespace Velmora::Trickset::kawaiSpooky {

using Velmora::Core::AudioSources;

namespace {
constexpr float kRise = 100.0f;  // canvas units above the resting place
constexpr float kRiseSeconds = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr float kDip = -20.0f;  // canvas units
constexpr float kDipSeconds = 0.25f;

/// The member's name, which is its clip's (none for None).
std::string ClipOf(SFX sfx) {
    switch (sfx) {
        case SFX::Kawaii: return "Kawaii";
        case SFX::Spooky: return "Spooky";
        case SFX::None: break;
    }
    return {};
}
}  // namespace

void KawaiSpookyManager::Start() {
    Common::LendGameplayCamera(stepCanvas.get());
    for (const ItemMover* item : GetComponentsInChildren<ItemMover>(true)) {
        engine::Transform* container = item->placeParent.get();
        // Several items can share a container, so it is recorded once, before a dip can move it.
        const bool known = std::any_of(rests_.begin(), rests_.end(), [&](const auto& r) { return r.first.get() == container; });
        if (container && !known) rests_.emplace_back(container, container->localPosition());
    }
    CheckData();
}

void KawaiSpookyManager::CheckData() const {
    const auto items = GetComponentsInChildren<ItemMover>(true);
    // Three items could never bring the counter to four. More than four pass without a message,
    // and any four of them win. The check only logs; the level still runs.
    if (static_cast<int>(items.size()) < kItems)
        engine::LogError("{}: KawaiSpookyManager holds {} items and completes after {}; the level cannot be finished",
                         gameObject()->name, items.size(), kItems);
    for (const ItemMover* item : items)
        if (!item->moveToTr || !item->placeParent)
            engine::LogError("{}: ItemMover '{}' has no {}; it goes home from every drop", gameObject()->name,
                             item->gameObject()->name, item->moveToTr ? "placeParent" : "moveToTr");
}

void KawaiSpookyManager::MoveBrush_TowardsRect(ItemMover& item) {
    engine::Transform* t = item.transform();
    engine::Transform* container = item.placeParent.get();
    const engine::Transform* rest = item.moveToTr.get();
    // Counted before the routine starts and before the checks below, so a drop with nothing to
    // animate still counts.
    ++counter;
    StartCoroutine(LevelCompleted());
    // A taken item takes no more touches: a press on its container goes through it.
    if (auto* picture = item.GetComponent<engine::Graphic>()) picture->raycastTarget = false;
    if (!container || !rest) return;
    t->SetParent(container, true);
    // Last among its siblings, the item is drawn over the container's other pictures while it
    // rises.
    t->SetAsLastSibling();
    // This local position is reused under the new parent, so moveToTr must be placed in the
    // container's own space. With an end height of 10, the item rises to 110 in 0.5 s, drops back
    // to 10 in another 0.5 s, and then the container dips.
    const engine::Vector3 end = rest->localPosition();
    // The clip name is copied here so that the later callbacks need nothing from the item mover.
    const std::string clip = ClipOf(item.soundFX);
    const engine::Ref<KawaiSpookyManager> self(this);
    const engine::Ref<engine::Transform> moved(t);
    const engine::Ref<engine::Transform> box(container);
    engine::tweens::LocalMove(t, end + engine::Vector3(0.0f, kRise, 0.0f), kRiseSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, moved, box, end, clip] {
            if (!self || !moved) return;
            if (!clip.empty()) Common::PlayGameplaySfx(AudioSources::gameplaySounds, clip);
            engine::tweens::LocalMove(moved.get(), end, kDropSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self, box] {
                    if (self && box) self->Dip(box.get());
                });
            // Behind the container's own pictures: it has gone in.
            moved->SetAsFirstSibling();
        });
}

void KawaiSpookyManager::Dip(engine::Transform* container) {
    const auto rest = std::find_if(rests_.begin(), rests_.end(), [&](const auto& r) { return r.first.get() == container; });
    // Two items can land in one container in quick succession. The dip is relative, so starting it
    // halfway would shift the container for good: at rest on 50 and caught at 40, it would end at
    // 40. Stopping the old tween and restoring the resting place first prevents that.
    engine::tweens::Kill(container);
    if (rest != rests_.end()) container->SetLocalPosition(rest->second);
    engine::tweens::LocalMoveY(container, kDip, kDipSeconds)
        .SetRelative()
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

engine::Routine KawaiSpookyManager::LevelCompleted() {
    // Completion is requested once, by the first routine that finds all four in.
    return CanvasDrag::CountedWin(counter, kItems, completing_, stepCanvas, kWaitSeconds);
}

std::vector<CanvasMove> KawaiSpookyManager::RemainingMoves() const {
    std::vector<CanvasMove> moves;
    // An item without a container has no destination to offer, so it gives no move.
    for (const ItemMover* item : GetComponentsInChildren<ItemMover>())
        if (item->placeParent)
            moves.push_back({engine::Ref<engine::GameObject>(item->gameObject()),
                             engine::Ref<engine::GameObject>(item->placeParent->gameObject())});
    return moves;
}

void KawaiSpookyManager::Describe(engine::Schema<KawaiSpookyManager>& s) {
    using C = KawaiSpookyManager;
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &C::stepCanvas);
    // The resting places and the completion flag are left out, since they are built up while the
    // level runs.
    s.Field("counter", &C::counter);
}

}  // namespace Velmora::Trickset::kawaiSpooky
