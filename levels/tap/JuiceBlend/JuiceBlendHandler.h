#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::JuiceBlend {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, blenderstart = 1, blendermiddle = 2, blenderend = 3)

/// A blender beside its start button: while the button is held the blender shakes and hums, and
/// every 0.4 s of blending the jug shows its next picture; a release stops it and keeps the
/// progress. The step past the last picture stops the blender and completes the level 1 s later.
class JuiceBlendHandler : public engine::Behaviour {
public:
    /// The blender, shaken while it runs.
    engine::Ref<engine::GameObject> Juicer;
    engine::Ref<engine::Canvas> stepCanvas;
    /// The start button (an interface image with a collider on componentsLayer).
    engine::Ref<engine::GameObject> juicerButton;
    /// The button while pressed.
    engine::AssetRef<engine::Sprite> onSprite;
    /// The button at rest, taken from its image at start.
    engine::AssetRef<engine::Sprite> offSprite;
    engine::TweenHandle juicerTween;
    engine::TweenHandle blendedTween;
    /// Blending steps done.
    int counter = 0;
    /// Seconds of blending since the last step.
    float time = 0.0f;
    /// The jug whose picture changes.
    engine::Ref<engine::Image> juicerRenderer;
    /// What the current press hit.
    engine::Ref<engine::GameObject> selectedObject;
    /// The jug pictures in blending order.
    std::vector<engine::AssetRef<engine::Sprite>> requiredSprites;
    engine::LayerMask componentsLayer;
    /// True while the blender runs.
    bool isJuicerBlend = false;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<JuiceBlendHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Routine JuicerActivate();
    void ChangeJuicerSprites();
    void levelCompleted();
    /// The button back to rest and both loops rewound to their rest pose and killed.
    void StopBlender();
    engine::Image* ButtonImage() const;
};

}  // namespace Velmora::Trickset::JuiceBlend
