// Cured: the cat has coughed up the fur ball, so nothing is left on the rug.
#include "engine/core/GameObject.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CatCough(harness::Harness& h) {
    const engine::GameObject* lump = h.Find("Lump");
    return Expect(!lump || !lump->activeInHierarchy(), "the fur ball is gone from the rug");
}

}  // namespace levels::goals
