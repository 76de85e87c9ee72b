#pragma once
// Where a player touches an interface element: the middle of its rectangle, as a world point for
// the harness (which aims at sprites by sight; an interface element is touched at its point).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tap_test {

inline engine::Vector3 InterfaceCentre(const engine::GameObject* element) {
    const auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return element ? element->transform()->position() : engine::Vector3(0.0f);
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // An overlay canvas lays its elements out in screen pixels.
    const auto* canvas = element->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = engine::Camera::main();
    if (canvas && canvas->drawsAsOverlay() && camera)
        return camera->ScreenToWorldPoint(engine::Vector3(middle.x, middle.y, 10.0f));
    return middle;
}

}  // namespace tap_test
