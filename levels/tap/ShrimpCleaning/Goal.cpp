// Served: both batches are peeled and gone, and the dish stands full size.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the finished level by reading the manager on the level root and changes nothing. A
// missing root or manager fails at once, so the later checks can dereference the pointer; each
// check stops the function at the first failure.
bool ShrimpCleaning(harness::Harness& h) {
    using Velmora::Trickset::ShrimpCleaning::ShrimpCleaningManager;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<ShrimpCleaningManager>() : nullptr;
    if (!Expect(level != nullptr, "the level has its shrimp manager")) return false;
    return Expect(level->_numberOfCycles == level->_maxCycles, "both batches are peeled") &&
           Expect(level->dish && std::abs(level->dish->transform()->localScale().x - 1.0f) < 1e-3f,
                  "the dish is served");
}

}  // namespace levels::goals
