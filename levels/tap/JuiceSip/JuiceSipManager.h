#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::JuiceSip {

/// Clip names of the level (juiceClick is not played).
TRICKSET_ENUM(SFX, None = 0, juiceClick = 1, sip = 2)

/// A glass of juice with a straw: holding on the glass fills the straw and, once it is nearly
/// full, empties the glass; letting go drains the straw but keeps what was drunk. An almost empty
/// glass empties at once and the level completes 0.5 s later. Lives on the glass, beside the
/// collider a press must hit.
class JuiceSipManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<engine::Canvas> stepCanvas;
    /// The juice in the straw (a filled image; 0 is empty).
    engine::Ref<engine::Image> StrawSip;
    /// The juice in the glass (a filled image; its starting fill is the scene's).
    engine::Ref<engine::Image> juiceInGlass;
    /// Drinking is under way.
    bool isSipMoving = false;
    /// What the current press holds.
    engine::Ref<engine::GameObject> selectedObject;
    /// The straw's running drain.
    engine::TweenHandle strawSipTween;

    static void Describe(engine::Schema<JuiceSipManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void Sip();
    void GlassEmpty();
};

}  // namespace Velmora::Trickset::JuiceSip
