#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "sdk/ads/AdNetwork.h"

namespace engine {
class RectTransform;
template <typename T> class Schema;
}

/// Places a close button one button height above the primary network's adaptive bottom banner,
/// at 90% of the screen width. What the button does is the scene's.
class CrossButtonController : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> crossButton;

    /// Shows or hides the button's object.
    void ToggleCrossButton(bool isOn);
    /// Anchors the button at (0.9, 0), pivot (0.5, 0), and lifts it by the banner's height (screen
    /// pixels turned into canvas units) plus its own height.
    void UpdatePosition();

    static void Describe(engine::Schema<CrossButtonController>& s);

private:
    std::shared_ptr<sdk::ads::PrimaryAdNetwork> network_;
};
