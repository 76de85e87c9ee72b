// Charging: the plug sits in the phone's port (the plugged picture shown, the loose plug gone),
// the cable still runs to it, and the empty battery has given way to the full one.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/LineRenderer.h"
#include "framework/interaction/DraggableObject.h"
#include "levels/tap/PhoneCharge/LineRenderHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool PhoneCharge(harness::Harness& h) {
    using Velmora::Trickset::PhoneCharge::LineRenderHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* cable = root ? root->GetComponent<LineRenderHandler>() : nullptr;
    engine::GameObject* plug = h.ObjectOf("Plug");
    const auto* draggable = plug ? plug->GetComponent<DraggableObject>() : nullptr;
    if (!Expect(cable && cable->lineRenderer && !cable->linePoints.empty() && draggable && draggable->dropTarget,
                "the level has its cable, plug and port"))
        return false;
    const engine::Vector3 end = cable->lineRenderer->GetPosition(cable->lineRenderer->positionCount() - 1);
    return Expect(!plug->activeSelf() && draggable->dropTarget->gameObject()->activeSelf(), "the plug is in") &&
           Expect(glm::distance(end, draggable->dropTarget->position()) < 1e-3f, "the cable runs to the port") &&
           Expect(!h.ObjectOf("Phone/Empty")->activeSelf(), "the empty battery is gone");
}

}  // namespace levels::goals
