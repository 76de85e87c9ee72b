#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "levels/tap/EyeSight/EyeSightItem.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::EyeSight {

class EyeSightManager;

/// One of the four answer buttons: a press on its collider answers its direction.
class DirectionalButtonController : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<EyeSightManager> eyeSightManager;
    EyeSightDirection direction = EyeSightDirection::Up;
    bool isClickable = false;

    static void Describe(engine::Schema<DirectionalButtonController>& s);

protected:
    void OnMouseDown() override;
};

}  // namespace Velmora::Trickset::EyeSight
