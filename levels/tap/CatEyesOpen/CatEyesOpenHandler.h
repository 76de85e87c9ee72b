#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatEyesOpen {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, swithcClick = 1, catSound = 2)

/// A dark room: the tap that finds the light switch turns the light on, the cat meows and the
/// level completes 1.7 s after the tap.
class CatEyesOpenHandler : public engine::Behaviour {
public:
    /// Layers a tap must hit (the switch's collider).
    engine::LayerMask componentsLayer;
    /// The darkness (optional), hidden when the light goes on.
    engine::Ref<engine::GameObject> blackBg;
    /// The switch: drawn flipped upside down while off.
    engine::Ref<engine::GameObject> lightBtn;
    engine::Ref<engine::GameObject> lightRays;

    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<CatEyesOpenHandler>& s);

protected:
    void Update() override;

private:
    void MoveObject();
    engine::Routine ShowCat();
};

}  // namespace Velmora::Trickset::CatEyesOpen
