// Taps one sheep (it only bleats), then the fox wherever it hides; the completion comes 1.3 s
// after the fox's tap.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/FoxFinding/Animal.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FoxFinding(harness::Harness& h) {
    using Velmora::Trickset::FoxFinding::Animal;
    using Velmora::Trickset::FoxFinding::AnimalType;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    Animal* fox = nullptr;
    Animal* sheep = nullptr;
    if (root)
        for (Animal* a : root->GetComponentsInChildren<Animal>()) {
            if (!a->foxFindingManager) continue;  // the template
            (a->animalType == AnimalType::Fox ? fox : sheep) = a;
        }
    if (!fox) {
        engine::LogError("fox solution: no fox in the field");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (sheep && !h.tap(sheep->gameObject())) return false;
    h.Step(10);
    if (!h.tap(fox->gameObject())) return false;
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
