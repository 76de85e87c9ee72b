// Holds the torch and carries its beam onto each head while it is up, at a finger's pace, until
// the last one is found; the completion comes 0.75 s after that find.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/HideAndSeek/HeadInfo.h"
#include "levels/drag/HideAndSeek/HideAndSeekHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/FingerPace.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

using Velmora::Trickset::HideAndSeek::HeadInfo;
using Velmora::Trickset::HideAndSeek::HideAndSeekHandler;

constexpr float kFingerStep = 0.45f;  // world units a frame, about 27 per second

// A head that can be found now: up (or rising) with its trigger on.
const HeadInfo* HeadUp(const HideAndSeekHandler& handler) {
    for (const auto& head : handler.headInfos)
        if (head && head->gameObject()->activeInHierarchy() && head->boxCollider2D &&
            head->boxCollider2D->enabled())
            return head.get();
    return nullptr;
}

}  // namespace

bool HideAndSeek(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<HideAndSeekHandler>() : nullptr;
    engine::GameObject* torch = h.ObjectOf("Torch");
    if (!handler || !torch || !handler->lightObject) {
        engine::LogError("hide-and-seek solution: the level has no handler, torch or beam");
        return false;
    }
    // The part of the beam that finds: its collider tagged "CollisionObject".
    const engine::GameObject* spot = nullptr;
    for (const engine::Collider2D* c : handler->lightObject->GetComponentsInChildren<engine::Collider2D>(true))
        if (c->gameObject()->tag == "CollisionObject") spot = c->gameObject();
    if (!spot) {
        engine::LogError("hide-and-seek solution: the beam has no finding spot");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Where the spot lies from the finger (the torch follows the finger).
    const engine::Vector3 reach = spot->transform()->position() - torch->transform()->position();
    if (!h.touchDown(0, torch)) return false;
    h.Step();
    engine::Vector3 finger = torch->transform()->position();
    const int frames = static_cast<int>(60.0f / h.config().frameSeconds);
    for (int i = 0; i < frames && !handler->isCompleting; ++i) {
        if (const HeadInfo* head = HeadUp(*handler)) {
            finger = harness::StepAtPace(finger, head->transform()->position() - reach, kFingerStep);
            if (!h.touchMove(0, finger)) return false;
        }
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!handler->isCompleting) {
        engine::LogError("hide-and-seek solution: {} heads still hidden after a minute", handler->headInfos.size());
        return false;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
