// Drops every sticker on the shirt, then carries the iron onto each sticker in turn; the level
// completes one second after the last sticker is pressed on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/StickerOnShirt/StickerOnShirtManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/PickPoint.h"

namespace levels::solutions {

// Plays the level in two passes over the same sticker list: first each sticker goes to the shirt,
// then the iron goes to each sticker. The stage check between them stops the run if the manager
// has not moved on to ironing.
bool StickerOnShirt(harness::Harness& h) {
    using namespace Velmora::Trickset::StickerOnShirt;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<StickerOnShirtManager>() : nullptr;
    auto* dragger = root ? root->GetComponent<StickerOnShirtDragManager>() : nullptr;
    Iron* iron = root ? root->GetComponentInChildren<Iron>() : nullptr;
    if (!manager || !dragger || !iron || !manager->shirt) {
        engine::LogError("sticker solution: no manager, drag manager, iron or shirt");
        return false;
    }
    // The waits below let the game run, and the manager may be destroyed meanwhile; this reference
    // tells, so it is tested after each wait before the raw pointer is used.
    const engine::Ref<StickerOnShirtManager> alive(manager);
    for (const auto& sticker : manager->stickers) {
        if (!h.WaitUntilIdle() || !alive) return false;
        if (!sticker || !harness::CarryOnto(h, *sticker->gameObject(), *manager->shirt->gameObject(), dragger->layerMask))
            return false;
    }
    if (!h.WaitUntilIdle() || !alive) return false;
    if (manager->stage != GameStage::IronSticker) {
        engine::LogError("sticker solution: every sticker dropped on the shirt, and still no ironing stage");
        return false;
    }
    for (const auto& sticker : manager->stickers) {
        if (!h.WaitUntilIdle() || !alive) return false;
        // The iron may already have pressed a sticker on while passing over it, so that one needs
        // no trip of its own.
        if (!sticker || sticker->isStickerPasted) continue;
        if (!harness::CarryOnto(h, *iron->gameObject(), *sticker->gameObject(), dragger->layerMask))
            return false;
    }
    // Allows up to 3 s for the last press to register. A destroyed manager ends the wait early,
    // and the second test of alive turns that into a failure.
    if (!h.AdvanceUntil([&] { return !alive || manager->IsAllStickerPastedOnShirt(); }, 3.0f) || !alive) {
        engine::LogError("sticker solution: the iron went over every sticker and not all were pressed on");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
