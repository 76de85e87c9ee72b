#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::JarCandies {

/// The candy jar's screw lid: leftward drags from the jar scroll the lid's repeating picture as if
/// it turned and lift it a little, creaking; fully unscrewed, it drops off and the level completes.
class TextureOffsetController : public engine::Behaviour {
public:
    /// The lid's material: its main texture (repeating art) scrolls sideways.
    engine::Ref<engine::SpriteRenderer> targetMaterial;
    /// Offset gained per pixel of leftward travel per second of frame time.
    float offsetSpeed = 0.1f;
    /// Pointer in the previous frame of the drag, screen pixels.
    engine::Vector2 initialTouchPosition{0.0f};
    bool isDragging = false;
    /// Unscrew progress, as texture offset.
    float currentOffsetX = 0.0f;
    /// Offset at which the lid is free.
    float maxOffsetX = 1.5f;
    /// Lid local y at no progress and at full progress.
    float startPositionY = -3.2f;
    float endPositionY = -4.0f;
    /// The lid is off.
    bool hasReachedTarget = false;
    /// The lid.
    engine::Ref<engine::Transform> moveableCap;
    engine::LayerMask componentsLayer;
    /// Index of the next creak clip, 0..4.
    int cardCheck = 0;

    /// The next creak: "unscrew0" .. "unscrew4" in turn.
    void PlayCardSound();
    /// The lid is free: it falls, input stops and the level completes 2.5 s later.
    void OnReachedTarget();

    static void Describe(engine::Schema<TextureOffsetController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void HandleInput();
};

}  // namespace Velmora::Trickset::JarCandies
