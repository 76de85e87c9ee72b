// Stacked: every capybara on its place in the tower and the stars shining over it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/drag/CapybaraTower/CapybaraHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CapybaraTower(harness::Harness& h) {
    using Velmora::Trickset::CapybaraTower::CapybaraHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* handler = root ? root->GetComponent<CapybaraHandler>() : nullptr;
    if (!Expect(handler != nullptr, "the level has its capybara handler")) return false;
    bool ok = true;
    for (const auto& entry : handler->capybaras) {
        if (!entry || !entry->movableTransform || !entry->correctTarget) continue;
        // A placed capybara sits on its target's point (world units).
        const float off = glm::distance(entry->movableTransform->position(), entry->correctTarget->position());
        ok = Expect(off < 0.05f, "'" + entry->movableTransform->gameObject()->name + "' sits on its place in the tower") && ok;
    }
    const engine::GameObject* stars = h.Find("Tower/Stars");
    return Expect(stars && stars->activeInHierarchy(), "the stars shine over the finished tower") && ok;
}

}  // namespace levels::goals
