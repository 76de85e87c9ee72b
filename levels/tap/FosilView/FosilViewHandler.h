#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class ParticleSystem;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FosilView {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, hammerImpact = 1, stoneBreak = 2)

/// Marks the hammer.
class FosilInfo : public engine::Behaviour {
public:
    static void Describe(engine::Schema<FosilInfo>& s);
};

/// A rock with a fossil inside: each tap on the scene swings the hammer once, knocking the rock
/// down a little and tilting it 2.5 degrees further; a strike that finds it tilted 20 degrees or
/// more breaks it away, and the level completes 0.5 s later.
class FosilViewHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<engine::Canvas> stepCanvas;
    /// The hammer the current swing moves; set at the press, cleared at the release.
    engine::Ref<engine::GameObject> selectedObject;
    /// A swing is asked for this frame.
    bool isSipMoving = false;
    /// Steps of the current swing done.
    int loopCount = 0;
    engine::TweenHandle hammerTween;
    /// The dust at each strike.
    engine::Ref<engine::ParticleSystem> hitparticle;
    engine::Ref<engine::GameObject> rockObject;
    /// The hammer.
    engine::Ref<FosilInfo> fossilInfo;
    engine::Ease easeType = engine::Ease::Linear;
    bool isCompletedLevel = false;

    static void Describe(engine::Schema<FosilViewHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void StartSwing();
    /// The end of each step of the swing; the first one strikes.
    void OnSwingStep();
    void Strike();
    engine::Routine HammerCallTween(engine::Ref<engine::GameObject> hammer);
    engine::GameObject* Hammer() const;
};

}  // namespace Velmora::Trickset::FosilView
