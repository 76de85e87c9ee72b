// Presses for each sliding part, face after face, on the frame it stands centred over its own
// slot (the level takes the press anywhere; it goes where the part is seen); the completion
// comes 2 s after the last part of the third face is placed.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ArrangingFace/ArrangingSkinHandler.h"
#include "levels/tap/ArrangingFace/FaceManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

using Velmora::Trickset::ArrangingFace::ArrangingSkinHandler;
using Velmora::Trickset::ArrangingFace::MatchSkin;

// The slot of the part's kind on its face.
const MatchSkin* SlotFor(const ArrangingSkinHandler& face, const MatchSkin& part) {
    for (const MatchSkin* skin : face.gameObject()->GetComponentsInChildren<MatchSkin>(true))
        if (!skin->isMoveable && skin->faceType == part.faceType) return skin;
    return nullptr;
}

}  // namespace

bool ArrangingFace(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::ArrangingFace::FaceManager;
    // Centred within this many world units: the slide covers about 0.1 a frame.
    constexpr float kCentred = 0.15f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<FaceManager>() : nullptr;
    if (!manager || manager->faces.size() < 3) {
        engine::LogError("face solution: no three faces on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int placedFrame = 0;
    for (const auto& faceObject : manager->faces) {
        auto* face = faceObject ? faceObject->GetComponent<ArrangingSkinHandler>() : nullptr;
        if (!face) return false;
        for (const auto& partRef : face->matchSkins) {
            MatchSkin* part = partRef.get();
            const MatchSkin* slot = part ? SlotFor(*face, *part) : nullptr;
            if (!slot) {
                engine::LogError("face solution: a part of {} has no slot", faceObject->name);
                return false;
            }
            const auto centred = [part, slot] {
                return part->gameObject()->activeInHierarchy() && !GameBase::isInputDisabled && part->PlaceThis &&
                       std::abs(part->transform()->position().x - slot->transform()->position().x) < kCentred;
            };
            if (!h.tapWhen(harness::Target::Anywhere(part->gameObject()), centred, 8.0f)) return false;
            placedFrame = h.frame();
            if (!h.AdvanceUntil([part] { return part->placed(); }, 0.5f)) {
                engine::LogError("face solution: the tap on {} of {} placed nothing", part->gameObject()->name,
                                 faceObject->name);
                return false;
            }
        }
    }
    if (!watch.Await(4.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - placedFrame) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 4.5f * h.config().frameSeconds) {
        engine::LogError("face solution: the completion came {:.3f} s after the last part, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
