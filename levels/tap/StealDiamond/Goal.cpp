// Stolen: the thief grabbed the diamond and the hand left the view with it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/tap/StealDiamond/DiamondStealHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool StealDiamond(harness::Harness& h) {
    using Velmora::Trickset::StealDiamond::DiamondStealHandler;
    engine::GameObject* root = h.levelRoot();
    // A null root gives a null level, which the first Expect reports before anything is read
    // through it.
    const auto* level = root ? root->GetComponentInChildren<DiamondStealHandler>() : nullptr;
    engine::GameObject* diamond = h.Find("Diamond");
    if (!Expect(level != nullptr && diamond != nullptr, "the level has its diamond")) return false;
    const engine::Camera* cam = engine::Camera::main();
    // With no camera the point falls back to 0.5, the middle of the view, so the goal fails
    // instead of passing unseen.
    const engine::Vector3 v = cam ? cam->WorldToViewportPoint(diamond->transform()->position()) : engine::Vector3(0.5f);
    // Viewport coordinates run from 0 to 1. Only the left and top edges count: (-0.2, 0.7) passes,
    // (0.5, 0.5) does not.
    return Expect(level->isGrabbed && (v.x < 0.0f || v.y > 1.0f), "the hand took the diamond out of the view");
}

}  // namespace levels::goals
