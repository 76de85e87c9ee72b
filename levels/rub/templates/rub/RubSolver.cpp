// The rub family's solver: rubs every live card of the level until the level completes, as a
// player would: a brisk zig-zag over the surface wherever the tool paints (offset from the finger
// as the level's published source says), or taps over it when the card bites once per press.
// Its goal: the completion comes, and no scratch-position source is left set after it.
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/ScratchGates.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/templates/rub/RubSolving.h"

namespace levels::families {

namespace {
constexpr int kMaxRounds = 6;
constexpr float kCompletionWait = 6.0f;  // seconds after the last stroke
}  // namespace

bool Rub(harness::Harness& h) {
    using levels::rub::CompletionWatch;
    if (!h.WaitForLevelReady()) return false;
    CompletionWatch watch(h);
    for (int round = 0; round < kMaxRounds && !watch.completed(); ++round) {
        engine::GameObject* root = h.levelRoot();
        std::vector<engine::Ref<ScratchCard>> cards;
        if (root)
            for (ScratchCard* card : root->GetComponentsInChildren<ScratchCard>())
                if (card->mask() && card->InputEnabled) cards.emplace_back(card);
        if (cards.empty()) {
            h.Advance(0.25f);
            continue;
        }
        for (const engine::Ref<ScratchCard>& card : cards) {
            if (watch.completed()) break;
            if (!card || !card->isActiveAndEnabled()) continue;
            const engine::Rect area = levels::rub::SurfaceArea(*card);
            const engine::Vector2 brush = levels::rub::BrushWorldSize(*card);
            const engine::Vector3 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f);
            if (const auto offset = levels::rub::ProbeSourceOffset(h, centre)) {
                const engine::Rect under{area.x - offset->x, area.y - offset->y, area.width, area.height};
                if (!levels::rub::RubOver(h, under, brush)) return false;
            } else {
                const float step = 0.8f * std::min(brush.x, brush.y);
                const engine::Ref<ScratchCard> alive = card;
                if (!levels::rub::TapOver(h, area, step, [&] { return watch.completed() || !alive || !alive->isActiveAndEnabled(); }))
                    return false;
            }
            h.Step(2);
        }
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("rub solver: the level did not complete after {} rounds of rubbing", kMaxRounds);
        return false;
    }
    namespace G = Velmora::Trickset::ScratchGates;
    const auto* gm = Velmora::Trickset::GameManager::instance.get();
    if (G::PaintonWallHandler_IsRollerMove || G::JamManager_IsJamSlicer || G::WindowClean_WindowCleanHandler_IsCleanable ||
        (gm && gm->scratchWithSwipe)) {
        engine::LogError("rub solver: a scratch-position source is still set after the completion");
        return false;
    }
    return true;
}

}  // namespace levels::families
