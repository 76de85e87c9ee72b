#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class CameraViewportHandler;

namespace engine {
class GridLayoutGroup;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// Tells a phone from a tablet by the screen's physical diagonal (below 7 inches is a phone; a
/// desktop window narrower than 3:4 portrait is one too, whatever its guessed inches) and
/// chooses the gameplay view's size from that and the current level. The level-selection
/// screen also uses it for its phone or tablet layout.
class DeviceChecker : public engine::Behaviour {
public:
    /// Screens with a diagonal below this are phones (inches).
    static constexpr float kTabletDiagonalInches = 7.0f;
    /// A desktop window whose width / height is below this (3:4 portrait) is laid out as a phone.
    static constexpr float kTabletAspect = 0.75f;

    /// The gameplay camera's fitting component whose `UnitsSize` CheckDeviceType sets.
    engine::Ref<::CameraViewportHandler> viewportHandler;
    /// The selection grid the selection screen adjusts.
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    /// The object the selection screen scales.
    engine::Ref<engine::Transform> parentObj;

    /// Phone (diagonal < 7 inches): `UnitsSize` 22, or 23 / 28 for the levels that need a taller
    /// view, and `GameBase::isTab` false. Tablet: `UnitsSize` 18 and `GameBase::isTab` true.
    /// The size goes to `viewportHandler` (else to `CameraViewportHandler::Instance`).
    void CheckDeviceType();

    /// True when the current screen's diagonal is below kTabletDiagonalInches, or it is a
    /// desktop window (Screen::isDesktopWindow) narrower than kTabletAspect.
    static bool IsPhoneScreen();

    static void Describe(engine::Schema<DeviceChecker>& s);

protected:
    /// On the level-selection screen: its phone or tablet layout (StartSelectionScreenLayout).
    void Start() override;
};

}  // namespace Velmora::Trickset
