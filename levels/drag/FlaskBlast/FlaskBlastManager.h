#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlaskBlast {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, flaskPour = 1, flaskBlast = 2)

/// A test tube dragged to a flask: the moment it touches the flask it is posed, pours frame by
/// frame, moves aside, the flask blows up in frames of its own and the level completes. A release
/// before the contact sends the tube back in 0.25 s.
class FlaskBlastManager : public engine::Behaviour {
public:
    /// The picked object's local position at pick time.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The pouring tube's frames (hidden until the pour).
    engine::Ref<engine::GameObject> flaskTube;
    /// The blast's frames (hidden until the blast).
    engine::Ref<engine::GameObject> blastFlask;
    /// The empty tube shown after the pour.
    engine::Ref<engine::GameObject> emptyTube;
    /// The flask before the blast.
    engine::Ref<engine::GameObject> initialFlask;
    /// Pour frames, 0.15 s each.
    std::vector<engine::AssetRef<engine::Sprite>> flaskTubeSprites;
    /// Blast frames, 0.1 s each.
    std::vector<engine::AssetRef<engine::Sprite>> blastSprites;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// Starts the pour and blast; an entry point the scene may call too. Runs once per level.
    void pouringStarted();
    /// Shows each sprite in order on the renderer, `waitTime` seconds after each; `isReversable`
    /// has no effect.
    engine::Routine WaterInLoop(engine::SpriteRenderer* spriteToAnimate,
                                const std::vector<engine::AssetRef<engine::Sprite>>& animationSprites, float waitTime,
                                bool isReversable);

    static void Describe(engine::Schema<FlaskBlastManager>& s);

protected:
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
    engine::Routine PourinFlask();

    bool pourStarted_ = false;  // a scene call beside the contact must not pour twice
};

}  // namespace Velmora::Trickset::FlaskBlast
