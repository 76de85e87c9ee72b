#pragma once
#include <vector>

#include "framework/hints/HintBulbBase.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// The hanging light bulb of the gameplay scene: it drops in 3.5 s after the level starts, pulses
/// when the player has not touched the screen for a while, and is the hint button. The first press
/// plays a rewarded video (through GameManager::clickOnHintButton); the reward slides in a paper
/// with the level's hint picture and holds level input until the paper is slid away. Once granted
/// the bulb simply toggles the paper. It hides when the level completes.
class HintBulbHandler : public HintBulbBase {
public:
    HintBulbHandler() : HintBulbBase(3.5f) {}

    /// Marks shown while the hint still costs a video.
    std::vector<engine::Ref<engine::Image>> hintAdImages;
    /// Objects shown once the hint is granted.
    std::vector<engine::Ref<engine::GameObject>> freeObjects;

    /// Hides the ad marks and shows the free objects.
    void ShowFreeHintObjects();
    /// Sets every non-empty ad mark's object active or inactive.
    void SetHintAdImagesActive(bool active);
    /// Sets every non-empty free object active or inactive.
    void SetFreeObjectsActive(bool active);

    static void Describe(engine::Schema<HintBulbHandler>& s);

protected:
    float StartShowDelay() const override { return 3.5f; }
    void OnStarted() override;
    bool ControllerAllowsDisplay() const override;
    void OnBulbPressed() override;
    engine::AssetRef<engine::Sprite> HintPicture() override;
    void ShowInterfaceAfterGrant() override;
    void ShowGrantedMarks() override;
};

}  // namespace Velmora::Trickset
