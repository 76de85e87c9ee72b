#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "levels/rub/discovering/MaskReadback.h"
#include "levels/rub/discovering/ProgressWeights.h"
#include "levels/rub/discovering/ScratchEnums.h"

namespace engine {
class ScratchMask;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

class ScratchCard;

/// The scratched share of one card (0..1), measured late in each frame in which the card stamped
/// or a measurement is due: at once from the mask's running mean (Default, 8-bit steps, weighted
/// by whether the surface is opaque there), or from a read-back of the whole mask that arrives a
/// frame later (High, exact, weighted by the surface's alpha at mask resolution).
class EraseProgress : public engine::Behaviour {
public:
    /// The measured card (scene data).
    engine::Ref<ScratchCard> card;
    /// Weigh texels by the surface picture's alpha.
    bool sampleSourceTexture = false;
    ProgressAccuracy progressAccuracy = ProgressAccuracy::Default;
    /// The card mode last seen; a change allows OnCompleted again.
    ScratchMode scratchMode = ScratchMode::Erase;
    /// The high-accuracy read-back's buffer (mask width x height x bitsPerPixel), made once.
    std::vector<std::uint8_t> pixelsBuffer;
    int asyncGPUReadbackFrame = 0, updateProgressFrame = 0;
    /// Alpha of the surface picture (bottom row first) and its size, for the weights.
    std::vector<std::uint8_t> sourceSpritePixels;
    int sourceWidth = 0, sourceHeight = 0;
    /// The last result, 0..1.
    float progress = 0.0f;
    /// Bytes per mask texel: 1 single-channel, else 4.
    int bitsPerPixel = 1;
    bool updateProgress = false, isCalculating = false, isCompleted = false;

    engine::Event<float> OnProgress;
    engine::Event<float> OnCompleted;

    /// Measures now (with Default accuracy the report is raised before this returns).
    void UpdateProgress();
    /// Allows OnCompleted again.
    void ResetProgress() { isCompleted = false; }
    float GetProgress() const { return progress; }
    /// The surface picture's alpha (width x height values, bottom row first).
    void SetSpritePixels(std::vector<std::uint8_t> alpha, int width, int height);
    bool SampleSourceTexture() const { return sampleSourceTexture; }
    void SetSampleSourceTexture(bool value);
    ProgressAccuracy GetProgressAccuracy() const { return progressAccuracy; }
    /// Default waits for nothing on the CPU: a pending read-back is dropped with its buffer.
    void SetProgressAccuracy(ProgressAccuracy value);
    /// The weights in use (empty: every texel the same).
    const ProgressWeights& weights() const { return weights_; }

    static void Describe(engine::Schema<EraseProgress>& s);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CalculateProgress();
    void FinishReadback();
    void Report();
    void Reweigh(engine::ScratchMask* mask);
    engine::ScratchMask* Mask() const;

    MaskReadback readback_;
    ProgressWeights weights_;
    engine::ScratchMask* weighedMask_ = nullptr;
};

}  // namespace Velmora::Trickset::DiscoveringItem
