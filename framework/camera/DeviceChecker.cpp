#include "framework/camera/DeviceChecker.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/events/GameBase.h"
#include "framework/selection/SelectionScreenLayout.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

namespace {
// View heights in world units.
constexpr float kPhoneUnits = 22.0f;
constexpr float kTallPhoneUnits = 23.0f;
constexpr float kTallestPhoneUnits = 28.0f;
constexpr float kTabletUnits = 18.0f;
// Levels whose content needs a taller view on a phone.
constexpr std::array<int, 13> kTallLevels{14, 10, 41, 18, 24, 33, 44, 46, 55, 62, 63, 73, 115};
constexpr std::array<int, 3> kTallestLevels{122, 127, 128};

template <size_t N>
bool Contains(const std::array<int, N>& table, int level) {
    return std::find(table.begin(), table.end(), level) != table.end();
}
}  // namespace

bool DeviceChecker::IsPhoneScreen() {
    if (engine::Screen::diagonalInches() < kTabletDiagonalInches) return true;
    // A desktop window's inches are a guess from its configured density: a tall window (a 19.5:9
    // one measures over 7 inches) would get the tablet's 18 units and too little width for the
    // level. A window narrower than the tablet shape stands for a phone.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return engine::Screen::isDesktopWindow() && aspect < kTabletAspect;
}

void DeviceChecker::CheckDeviceType() {
    float units;
    if (IsPhoneScreen()) {
        units = kPhoneUnits;
        const int level = PlayerPrefsManager::levelPrefs();
        if (Contains(kTallLevels, level)) {
            units = kTallPhoneUnits;
            engine::LogInfo("view Port Unit Size from if{}", units);
        } else if (Contains(kTallestLevels, level)) {
            units = kTallestPhoneUnits;
            engine::LogInfo("view Port Unit Size from else if{}", units);
        }
        GameBase::isTab = false;
    } else {
        units = kTabletUnits;
        GameBase::isTab = true;
    }
    ::CameraViewportHandler* handler =
        viewportHandler ? viewportHandler.get() : ::CameraViewportHandler::Instance.get();
    if (!handler) {
        engine::LogError("DeviceChecker on '{}': no viewport handler to size", name());
        return;
    }
    handler->UnitsSize = units;
}

void DeviceChecker::Start() { StartSelectionScreenLayout(*this); }

void DeviceChecker::Describe(engine::Schema<DeviceChecker>& s) {
    s.Base<engine::Behaviour>();
    s.Field("viewportHandler", &DeviceChecker::viewportHandler);
    s.Field("gridLayoutGroup", &DeviceChecker::gridLayoutGroup);
    s.Field("parentObj", &DeviceChecker::parentObj);
    s.Method("CheckDeviceType", &DeviceChecker::CheckDeviceType);
}

}  // namespace Velmora::Trickset
