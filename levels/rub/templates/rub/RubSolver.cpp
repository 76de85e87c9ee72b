// The rub family's solver: rubs every live card of the level until the level completes, as a
// player would: it presses the card's surface where it is seen, then a brisk zig-zag over the
// surface with the tool's point (offset from the finger as the level's published source says;
// the tool must be seen where it paints), or taps where the surface shows when the card bites
// once per press. Its goal: the completion comes, a picture rubbed in paint shows over at least
// half its area then, and no scratch-position source is left set after it.
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/ScratchGates.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/templates/rub/RubSolving.h"

namespace levels::families {

namespace {
constexpr int kMaxRounds = 6;
constexpr float kCompletionWait = 6.0f;  // seconds after the last stroke
constexpr float kShownPaint = 0.5f;      // of a painted picture's area, seen at the end
}  // namespace

bool Rub(harness::Harness& h) {
    using levels::rub::CompletionWatch;
    if (!h.WaitForLevelReady()) return false;
    CompletionWatch watch(h);
    // The cards rubbed in paint: their picture must show when the level is done.
    std::vector<engine::Ref<ScratchCard>> painted;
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
            const levels::rub::SourceProbe probe = levels::rub::ProbeSource(h, *card);
            if (!probe.ok) return false;
            if (probe.reach) {
                if (!levels::rub::RubSurface(h, *card, *probe.reach)) return false;
                if (card && card->Mode == ScratchCard::ScratchMode::Restore) painted.push_back(card);
            } else {
                const engine::Vector2 brush = levels::rub::BrushWorldSize(*card);
                const float step = 0.8f * std::min(brush.x, brush.y);
                const engine::Ref<ScratchCard> alive = card;
                if (!levels::rub::TapOver(h, *card, step, [&] { return watch.completed() || !alive || !alive->isActiveAndEnabled(); }))
                    return false;
            }
            h.Step(2);
        }
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("rub solver: the level did not complete after {} rounds of rubbing", kMaxRounds);
        return false;
    }
    for (const engine::Ref<ScratchCard>& card : painted) {
        if (!card || !card->Surface) continue;
        if (const float shown = levels::rub::ShownFraction(*card); shown < kShownPaint) {
            engine::LogError("rub solver: the painted picture '{}' shows over {:.0f}% of its area when the level is "
                             "done (at least {:.0f}%)",
                             harness::PlayerView::PathOf(*card->Surface->gameObject()), shown * 100.0f,
                             kShownPaint * 100.0f);
            return false;
        }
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
