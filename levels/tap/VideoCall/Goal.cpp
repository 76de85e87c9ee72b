// Answered: the call screen gave way to the caller's picture, with the accept sound, and the
// phone lies still.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/VideoCall/VideoCallHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool VideoCall(harness::Harness& h) {
    using Velmora::Trickset::VideoCall::VideoCallHandler;
    engine::GameObject* root = h.levelRoot();
    // Searches below the root too, since the handler need not sit on the root object itself.
    const auto* call = root ? root->GetComponentInChildren<VideoCallHandler>() : nullptr;
    if (!Expect(call != nullptr, "the level has its video call")) return false;
    // A missing caller picture or call screen fails the goal, but a level without a phone object
    // passes the last check. Otherwise the phone's rotation must match the one the handler stored,
    // so a ring animation that leaves it tilted fails. The sound count must be exactly 1, which
    // also catches a repeated answer.
    return Expect(call->isAccepted, "the call was answered") &&
           Expect(call->callerImageScreen && call->callerImageScreen->activeSelf(), "the caller's picture shows") &&
           Expect(call->videoCallScreen && !call->videoCallScreen->activeSelf(), "the call screen is gone") &&
           Expect(h.soundsPlayed("Accept") == 1, "the accept sound played once") &&
           Expect(!call->phoneObj || call->phoneObj->localRotation() == call->phoneStartLocalRot,
                  "the phone rests as it was");
}

}  // namespace levels::goals
