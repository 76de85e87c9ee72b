// Dresses the man (hat, scarf, glove: any order), then hands him the cup, usable only after the
// third; the completion comes 1 s after the cup's snap.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/interaction/DraggableObject.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ColdWeather(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    harness::CompletionWatch watch(h);
    for (const char* name : {"HatPiece", "ScarfPiece", "GlovePiece", "Cup"}) {
        engine::GameObject* piece = h.ObjectOf(name);
        auto* draggable = piece ? piece->GetComponent<DraggableObject>() : nullptr;
        if (!draggable || !draggable->dropTarget) {
            engine::LogError("cold weather solution: no piece '{}' with a drop target", name);
            return false;
        }
        if (!h.drag(piece, draggable->dropTarget->gameObject(), 0.6f)) return false;
        if (!h.AdvanceUntil([draggable] { return !draggable->gameObject()->activeSelf(); }, 1.0f)) {
            engine::LogError("cold weather solution: '{}' did not snap onto the man", name);
            return false;
        }
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
