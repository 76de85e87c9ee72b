#pragma once
#include "engine/core/Object.h"
#include "levels/rub/ShoesPolish/Tool.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem { class ScratchCardManager; }

namespace Velmora::Trickset::ShoesPolish {

class ShoesPolishManager;

/// The cloth: while held in the first stage it wipes the dirt card (a Restore card whose surface
/// is the clean shoe); at a tenth left the clean shoe fades in and the stage moves on.
class Cloth : public Tool {
public:
    engine::Ref<ShoesPolishManager> manager;
    /// The dirt card.
    engine::Ref<DiscoveringItem::ScratchCardManager> clothScratchCardManager;
    engine::Ref<engine::SpriteRenderer> cleanShoesRenderer;
    float _previousProgress = 0.0f;
    /// The dirt card has been filled; until then its reports are not the cloth's (a fresh Restore
    /// card reads 0, which would end the stage at once).
    bool cardFilled = false;

    void OnPicked() override;
    void OnReleased() override;
    void OnHold() override;
    void OnReturnedToInitialPosition() override;
    /// The dirt card's report: at 0.1 or less the stage ends (once).
    void OnProgress(float progress);

    static void Describe(engine::Schema<Cloth>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool wiped_ = false;
};

}  // namespace Velmora::Trickset::ShoesPolish
