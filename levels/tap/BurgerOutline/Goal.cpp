// Drawn: the whole star in ketchup, the bottle slid away, the top bun on the burger, the squeeze heard.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/LineRenderer.h"
#include "levels/tap/BurgerOutline/KetchupBottle.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Returns early because the checks below dereference the bottle, its line and its bun, and a null
// one would crash them.
bool BurgerOutline(harness::Harness& h) {
    using Velmora::Trickset::BurgerOutline::KetchupBottle;
    engine::GameObject* root = h.levelRoot();
    const auto* bottle = root ? root->GetComponentInChildren<KetchupBottle>() : nullptr;
    if (!Expect(bottle != nullptr && bottle->lineRenderer && bottle->topBun, "the level has its bottle, line and bun"))
        return false;
    // The && chain stops at the first check that fails. The finished path tween can still be asked
    // because KetchupBottle builds it with SetAutoKill(false). The slide ends at x = -20, so -19.9
    // leaves 0.1 units of slack, while the bun must stand at exactly 0.
    return Expect(bottle->pathTween.IsComplete(), "the bottle went round the whole star") &&
           Expect(bottle->lineRenderer->positionCount() > 50, "the ketchup line follows the outline") &&
           Expect(bottle->transform()->position().x <= -19.9f, "the bottle slid away") &&
           Expect(bottle->topBun->transform()->position().x == 0.0f, "the top bun lies on the burger") &&
           Expect(h.soundsPlayed("Ketchup") >= 1, "the squeeze was heard");
}

}  // namespace levels::goals
