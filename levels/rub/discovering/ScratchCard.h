#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/gl/Image.h"
#include "levels/rub/discovering/ScratchCardInput.h"
#include "levels/rub/discovering/ScratchCardRenderer.h"
#include "levels/rub/discovering/ScratchData.h"
#include "levels/rub/discovering/ScratchEnums.h"

namespace engine {
class Sprite;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

/// An erasable surface of the second scratch engine: maps every finger onto the surface's mask
/// and stamps the brush (at its opacity) into it while the component is enabled. Set up by its
/// ScratchCardManager, measured by an EraseProgress.
class ScratchCard : public engine::Behaviour {
public:
    /// The surface object (set by the manager).
    engine::Ref<engine::Transform> SurfaceTransform;
    /// The brush picture (its alpha is stamped).
    engine::AssetRef<engine::Sprite> BrushTexture;
    /// Brush scale.
    float BrushSize = 1.0f;
    /// Alpha of the brush colour, 0..1: what one stamp adds at full coverage.
    float BrushOpacity = 1.0f;
    /// Mask resolution divisor and stamp spacing (picture pixels).
    Quality RenderTextureQuality = Quality::High;
    /// The surface's mapping object (given by the manager).
    std::unique_ptr<BaseData> ScratchData;

    /// Raised when set up, and when a new mask was made.
    engine::Event<ScratchCard*> OnInitialized;
    engine::Event<engine::ScratchMask*> OnRenderTextureInitialized;
    /// Each stamping request (positions in the surface's local space, pressure), and the same when
    /// the renderer reports a stamp.
    engine::Event<engine::Vector2, float> OnScratchHole, OnScratchHoleSucceed;
    engine::Event<engine::Vector2, float, engine::Vector2, float> OnScratchLine, OnScratchLineSucceed;

    ScratchCard();
    ~ScratchCard() override;

    ScratchMode Mode() const { return mode; }
    void SetMode(ScratchMode value) { mode = value; }
    /// Input stage and mask made; raises OnInitialized. Without ScratchData: logged, disabled.
    void Initialize();
    bool Initialized() const { return initialized; }

    /// Every texel to 255 (Fill) or 0 (Clear); IsScratched set when asked.
    void Fill(bool setIsScratched);
    void FillInstantly() { Fill(true); }
    void Clear(bool setIsScratched);
    void ClearInstantly() { Clear(true); }
    /// A new mask, cleared, IsScratched set.
    void ResetRenderTexture();
    /// The renderer's flag (false without one).
    bool IsScratched() const { return cardRenderer && cardRenderer->IsScratched; }
    void SetIsScratched(bool value);
    /// A finger is scratching.
    bool IsScratching() const { return Input && Input->IsScratching(); }
    /// Stamps at mask positions (picture pixels) directly.
    void ScratchHole(engine::Vector2 position, float pressure = 1.0f);
    void ScratchLine(engine::Vector2 start, engine::Vector2 end, float startPressure = 1.0f, float endPressure = 1.0f);
    /// A copy of the mask as RGBA (the value in every channel); the caller owns it.
    engine::gl::Image GetScratchTexture() const;

    /// The mask (null before initialisation).
    engine::ScratchMask* mask() const { return cardRenderer ? cardRenderer->mask() : nullptr; }
    /// Which mask this is (a new one counts up).
    int maskGeneration() const { return cardRenderer ? cardRenderer->generation() : 0; }
    /// Bytes a mask texel takes on the device: 1 for the single-channel format, else 4 (RGBA).
    int maskTexelBytes() const { return singleChannelMask ? 1 : 4; }
    /// The mask is single-channel (GLES 3 always has the format; kept for the RGBA fallback).
    bool singleChannelMask = true;
    /// The input stage (null before initialisation).
    std::unique_ptr<ScratchCardInput> Input;

    static void Describe(engine::Schema<ScratchCard>& s);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BrushSettings Brush() const;
    void BindMask();

    ScratchMode mode = ScratchMode::Erase;
    bool initialized = false;
    std::unique_ptr<ScratchCardRenderer> cardRenderer;
    mutable std::shared_ptr<engine::ScratchBrush> brush_;
    mutable const engine::Sprite* brushSprite_ = nullptr;
};

}  // namespace Velmora::Trickset::DiscoveringItem
