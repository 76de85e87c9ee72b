#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BathTub {

TRICKSET_ENUM(SFX, None = 0, bathShowerSpill = 1, bathTapPress = 2)

/// The dripping bath tap: rightward drags on its handle turn it clockwise at the pointer's speed;
/// after 320 degrees the drip stops, the water runs once and the level completes.
class tapRotator : public engine::Behaviour {
public:
    /// The handle that turns.
    engine::Ref<engine::GameObject> tubTap;
    /// Degrees per pixel of rightward drag at one frame a second (about 0.1 degree a pixel).
    float baseRotationSpeed = 0.1f;
    /// Shows the dripping frames.
    engine::Ref<engine::SpriteRenderer> loopSprite;
    std::vector<engine::AssetRef<engine::Sprite>> waterLoopSprite;
    /// Shows the final water frames.
    engine::Ref<engine::SpriteRenderer> waterSprite;
    std::vector<engine::AssetRef<engine::Sprite>> waterSprites;
    /// Layers of the handle.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    /// Pointer x (screen pixels) and time (seconds) of the previous sample.
    float lastMouseX = 0.0f;
    float lastMouseTime = 0.0f;
    /// Degrees turned so far.
    float totalRotation = 0.0f;
    /// The turning is done.
    bool hasCompletedTwoRotations = false;

    static void Describe(engine::Schema<tapRotator>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartSequence();
    void StartDripLoop();
    engine::Routine WaterInLoop(engine::Ref<engine::SpriteRenderer> renderer,
                                std::vector<engine::AssetRef<engine::Sprite>> frames, float frameSeconds, bool repeat);
    void Turn(float x);
    void TurningDone();
};

}  // namespace Velmora::Trickset::BathTub
