// Presses the scissors and, finger held, steers them onto each button still on, nearest first;
// the completion comes 2 s after the last one flies off.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/ButtonRipping/ButtonsRippingManager.h"
#include "levels/rub/ButtonRipping/RippingButton.h"
#include "levels/rub/ButtonRipping/ScissorsManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ButtonRipping(harness::Harness& h) {
    using namespace Velmora::Trickset::ButtonRipping;
    constexpr int kMostFramesAButton = 900;
    constexpr float kClear = 1.8f;  // world units between a flying button and the next one
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<ButtonsRippingManager>() : nullptr;
    ScissorsManager* scissors = manager ? manager->scissorsManager.get() : nullptr;
    if (!scissors) {
        engine::LogError("button ripping solution: no scissors on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(scissors->gameObject()))) return false;
    h.Step();
    std::vector<engine::Ref<RippingButton>> buttons = manager->_buttons;
    const engine::Vector3 start = scissors->transform()->position();
    std::sort(buttons.begin(), buttons.end(), [&](const auto& a, const auto& b) {
        return glm::length(a->transform()->position() - start) < glm::length(b->transform()->position() - start);
    });
    // A button thrown off rises and falls back across the shirt, over the others: the finger
    // waits, held still, until none flies over the next one.
    const auto flownOver = [&](const RippingButton& next) {
        for (const engine::Ref<RippingButton>& b : buttons)
            if (b && b->isRipped && glm::length(b->transform()->position() - next.transform()->position()) < kClear)
                return true;
        return false;
    };
    for (const engine::Ref<RippingButton>& button : buttons) {
        for (int frame = 0; button && !button->isRipped; ++frame) {
            if (frame == kMostFramesAButton) {
                engine::LogError("button ripping solution: the scissors never reached {}", button->gameObject()->name);
                return false;
            }
            if (!flownOver(*button) && !h.touchMove(0, harness::Target(button->gameObject()))) return false;
            h.Step();
        }
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    return watch.Await(RippingButton::kReportDelay + 1.0f);
}

}  // namespace levels::solutions
