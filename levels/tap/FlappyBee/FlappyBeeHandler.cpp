/*
 * Starts the flight on the first press that hits the bee, then slides the tunnel in a straight
 * line to a fixed x and fills the bar in step. The bee's inputEnabled flag is shared with
 * PlayerController: this code sets it at the start, and the bee clears it on a crash or at the
 * nest, which also freezes the scroll. Start has to record the tunnel's position before the
 * flight, because both ends of the slide come from it.
 */
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/FlappyBee/PlayerController.h"

namespace Velmora::Trickset::FlappyBee {

namespace {
constexpr float kTunnelEndX = -37.0f;  // world units
}  // namespace

void FlappyBeeHandler::Describe(engine::Schema<FlappyBeeHandler>& s) {
    using H = FlappyBeeHandler;
    s.Base<engine::Behaviour>();
    s.Field("beePlayer", &H::beePlayer);
    s.Field("tunnel", &H::tunnel);
    s.Field("flappyProgress", &H::flappyProgress);
    s.Field("flappyProgressBar", &H::flappyProgressBar);
    s.Field("tapToStart", &H::tapToStart);
    s.Field("duration", &H::duration);
    s.Field("elapsedTime", &H::elapsedTime);
    s.Field("initialPosition", &H::initialPosition);
    s.Field("targetPosition", &H::targetPosition);
    s.Field("componentsLayer", &H::componentsLayer);
}

void FlappyBeeHandler::Start() {
    if (!beePlayer || !tunnel) {
        engine::LogError("{}: FlappyBeeHandler needs beePlayer and tunnel; the flight cannot start", gameObject()->name);
        return;
    }
    beePlayer->transform()->SetParent(transform());
    initialPosition = tunnel->position();
    targetPosition = engine::Vector3(kTunnelEndX, initialPosition.y, initialPosition.z);
}

// PlayerController::Update uses this same test for its pushes. Checking pointer.down first skips
// the pick on frames without a press.
bool FlappyBeeHandler::PressHitsBee() const {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    return pointer.down && Common::CameraPick(Common::StepCamera(), pointer.position, componentsLayer) != nullptr;
}

void FlappyBeeHandler::Update() {
    PlayerController* bee = beePlayer.get();
    if (!bee || !tunnel || Common::InputHeldOrOverUI()) return;
    if (!started_) {
        if (!PressHitsBee()) return;
        started_ = true;
        if (flappyProgressBar) flappyProgressBar->SetActive(true);
        if (tapToStart) tapToStart->SetActive(false);
        // If the bee's Update runs later in this frame, the starting tap also counts as its first
        // push.
        bee->inputEnabled = true;
    }
    if (!bee->inputEnabled || elapsedTime >= duration) return;
    elapsedTime += engine::Time::deltaTime();
    // The clamp lands the tunnel exactly on its end when the last frame overshoots. From x = 3
    // over 10 s, 5 s give t = 0.5 and x = 3 - 40 * 0.5 = -17.
    const float t = duration > 0.0f ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
    tunnel->SetPosition(initialPosition + (targetPosition - initialPosition) * t);
    if (flappyProgress) flappyProgress->fillAmount = t;
}

}  // namespace Velmora::Trickset::FlappyBee
