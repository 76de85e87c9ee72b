#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "levels/rub/ShoesPolish/Tool.h"

namespace engine {
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem { class ScratchCardManager; }
namespace Velmora::Trickset::ShoesPolish { class ShoesPolishManager; }

/// The shoe brush: once loaded with polish and held on the clean shoe it brushes the shine card
/// (a Restore card whose surface is the polished shoe); at a tenth left the polished shoe fades in
/// and the level completes.
class Brush : public Velmora::Trickset::ShoesPolish::Tool {
public:
    engine::Ref<Velmora::Trickset::ShoesPolish::ShoesPolishManager> manager;
    /// The shine card.
    engine::Ref<Velmora::Trickset::DiscoveringItem::ScratchCardManager> brushScratchCardManager;
    engine::Ref<engine::SpriteRenderer> polishShoesRenderer;
    engine::Ref<engine::SpriteRenderer> burshRenderer;
    /// The first is the brush loaded with polish.
    std::vector<engine::AssetRef<engine::Sprite>> burshSprites;
    float _previousProgress = 0.0f;
    bool completed = false;
    /// The shine card has been filled; its reports count from then on.
    bool cardFilled = false;

    /// Fills the shine card 0.01 s later (unscaled).
    void SetUpScratchCard();
    void OnPicked() override;
    void OnReleased() override;
    void OnHold() override;
    /// The shine card's report: at 0.1 or less the polish is in (once).
    void OnProgress(float progress);

    static void Describe(engine::Schema<Brush>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The polish on the bristles: enabled when the brush is dipped, it loads the brush and shows the
/// shine card (once).
class BrushThreads : public engine::Behaviour {
public:
    engine::Ref<Brush> brush;
    bool _isOneTime = false;

    static void Describe(engine::Schema<BrushThreads>& s);

protected:
    void OnEnable() override;
};
