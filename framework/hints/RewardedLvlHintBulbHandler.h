#pragma once
#include "framework/hints/HintBulbBase.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// The reward-level scene's hint bulb: the gameplay bulb's behaviour with these differences. It
/// drops in 5 s after it starts; a press plays "Tap" and toggles a granted hint or else plays a
/// rewarded video whose reward grants it (no reports); the picture is the current reward level's
/// hint; the grant hides the bulb's first child instead of ad marks; and while its paper is open
/// the global time scale is 0. Disabling the bulb (also by leaving the scene) while it holds the
/// time scale at 0 sets it back to 1.
class RewardedLvlHintBulbHandler : public HintBulbBase {
public:
    RewardedLvlHintBulbHandler() : HintBulbBase(13.0f) {}

    /// The bulb's button: "Tap", then the toggle once granted, else the hint video.
    void OnBulbClicked();

    static void Describe(engine::Schema<RewardedLvlHintBulbHandler>& s);

protected:
    void OnDisable() override;

    float StartShowDelay() const override { return 5.0f; }
    bool ControllerAllowsDisplay() const override;
    void OnBulbPressed() override { OnBulbClicked(); }
    engine::AssetRef<engine::Sprite> HintPicture() override;
    void ShowInterfaceAfterGrant() override;
    void ShowGrantedMarks() override;
    void OnPaperShown(bool open) override;

private:
    /// This bulb set the time scale to 0 and has not given it back.
    bool holdsTimeScale_ = false;
};

}  // namespace Velmora::Trickset
