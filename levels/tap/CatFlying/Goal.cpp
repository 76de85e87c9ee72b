// Landed: every balloon popped, the string cut, the cat at the landing point and the level's own
// camera handed back to the game's.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/tap/CatFlying/CatFlyManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CatFlying(harness::Harness& h) {
    using Velmora::Trickset::CatFlying::CatFlyManager;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<CatFlyManager>() : nullptr;
    if (!Expect(level && level->moveUp && level->mainCamera, "the level has its flight")) return false;
    int left = 0;
    for (const engine::Collider2D* c : level->moveUp->gameObject()->GetComponentsInChildren<engine::Collider2D>())
        left += c->gameObject()->activeInHierarchy() ? 1 : 0;
    return Expect(left == 0, "every balloon popped") &&
           Expect(level->catThread && !level->catThread->activeSelf(), "the string cut") &&
           Expect(glm::length(level->moveUp->position()) < 1e-4f, "the cat at the landing point") &&
           Expect(!level->mainCamera->gameObject()->activeSelf(), "the level's camera off");
}

}  // namespace levels::goals
