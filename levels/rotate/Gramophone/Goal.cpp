// Playing to the dog: the horn points at it and the notes are out.
#include "engine/core/GameObject.h"
#include "levels/rotate/Gramophone/CircleSwipeRotator2D.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool Gramophone(harness::Harness& h) {
    using Velmora::Trickset::Gramophone::CircleSwipeRotator2D;
    engine::GameObject* root = h.levelRoot();
    const auto* horn = root ? root->GetComponentInChildren<CircleSwipeRotator2D>() : nullptr;
    if (!Expect(horn != nullptr, "the level has its horn")) return false;
    engine::GameObject* notes = h.Find("Notes");
    const bool pointed = Expect(horn->isCompleted, "the horn points at the dog");
    return Expect(notes && notes->activeInHierarchy(), "the notes show") && pointed;
}

}  // namespace levels::goals
