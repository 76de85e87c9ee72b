// Waits for the call to ring, then taps the accept button once; the completion comes 4.5 s after
// the tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/VideoCall/VideoCallHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool VideoCall(harness::Harness& h) {
    using Velmora::Trickset::VideoCall::VideoCallHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* call = root ? root->GetComponentInChildren<VideoCallHandler>() : nullptr;
    if (!call || !call->acceptCol || !call->videoCallScreen) {
        engine::LogError("video call solution: no call with an accept button on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The button answers only while the call screen is up, 3.5 s after the start.
    const auto ringing = [call] { return call->videoCallScreen->activeSelf() && !call->isWaitingForRecall; };
    if (!h.tapWhen(call->acceptCol->gameObject(), ringing, 6.0f)) return false;
    const int tapped = h.frame() - 1;
    if (!call->isAccepted) {
        engine::LogError("video call solution: the tap on the accept button did not answer the call");
        return false;
    }
    if (!watch.Await(6.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    if (std::abs(seconds - call->completionDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("video call solution: the completion came {:.3f} s after the tap, not {:.1f} s", seconds,
                         call->completionDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
