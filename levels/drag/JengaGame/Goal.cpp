// Built: every rod in its gap of the tower and the party popper over the finished tower.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/drag/JengaGame/JengaGameHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool JengaGame(harness::Harness& h) {
    using Velmora::Trickset::JengaGame::JengaGameHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* handler = root ? root->GetComponent<JengaGameHandler>() : nullptr;
    if (!Expect(handler != nullptr, "the level has its rod handler")) return false;
    bool ok = true;
    for (const auto& rod : handler->jengaRods) {
        if (!rod.IsReady()) continue;
        // A finished rod stands exactly on its target's X, on its own line.
        const float off = std::fabs(rod.CurrentX() - rod.TargetX());
        ok = Expect(rod.isCompleted && off < 1e-3f, "'" + rod.movableTransform->gameObject()->name + "' is pushed into its gap") && ok;
    }
    const engine::GameObject* done = h.Find("Done");
    return Expect(done && done->activeInHierarchy(), "the party popper shows over the finished tower") && ok;
}

}  // namespace levels::goals
