#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Canvas;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GlassMusic {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, glassrubbing = 1, glassending = 2)

class ArmController;

/// Owns the fill bar: hand travel fills it by at most a tenth a frame; full, the glass's closing
/// tone plays and the level completes 0.8 s later.
class GlassMusicManager : public engine::Behaviour {
public:
    /// The interface canvas of the bar; it takes the gameplay camera at start.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> fillImage;
    /// Progress, 0..1.
    float fillAmount = 0.0f;
    bool isComplete = false;
    engine::Ref<ArmController> armController;

    /// One frame's hand travel `distance` (world units) against `maxDistance`.
    void UpdateFillBar(float distance, float maxDistance);
    void GameComplete();

    static void Describe(engine::Schema<GlassMusicManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::GlassMusic
