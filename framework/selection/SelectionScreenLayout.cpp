/*
 * Fits the level-selection grid to a phone or tablet screen. The start step fills in the checker's
 * grid and parent references, and the adjust step reads them and skips whichever is null. The
 * phone-or-tablet answer is taken once per adjustment and also handed to the screen handler, so
 * padding, scale and the rest of the screen agree.
 */
#include "framework/selection/SelectionScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/camera/DeviceChecker.h"
#include "framework/selection/LevelSelectionHandler.h"

namespace Velmora::Trickset {

namespace {

constexpr const char* kSelectionScene = "LevelSelection";
constexpr int kPhonePaddingLeft = 63, kTabletPaddingLeft = 45;  // canvas units
const engine::Vector2 kPhoneSpacing{30.0f, 75.0f}, kTabletSpacing{40.0f, 30.0f};
constexpr float kTabletScale = 0.8f;

}  // namespace

void StartSelectionScreenLayout(DeviceChecker& checker) {
    const engine::Scene* scene = checker.gameObject()->scene();
    if (!scene || scene->name() != kSelectionScene) return;
    if (!checker.gridLayoutGroup) checker.gridLayoutGroup = checker.GetComponent<engine::GridLayoutGroup>();
    // Replaces a parentObj that was already set, unlike the grid above; without a screen instance
    // the checker keeps the one it has.
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) checker.parentObj = screen->widgetsParent;
    if (checker.gridLayoutGroup) AdjustSelectionScreen_UI(checker);
}

void AdjustSelectionScreen_UI(DeviceChecker& checker) {
    const bool isMobile = DeviceChecker::IsPhoneScreen();
    engine::Log::Info(isMobile ? "Mobile Detected" : "Tablet Detected");
    if (engine::GridLayoutGroup* grid = checker.gridLayoutGroup.get()) {
        grid->padding.top = 0;
        grid->padding.left = isMobile ? kPhonePaddingLeft : kTabletPaddingLeft;
        grid->spacing = isMobile ? kPhoneSpacing : kTabletSpacing;
    }
    // The scale is set, not multiplied, so running the layout again leaves a tablet at 0.8 instead
    // of shrinking it to 0.64.
    if (engine::Transform* parent = checker.parentObj.get())
        parent->SetLocalScale(engine::Vector3(isMobile ? 1.0f : kTabletScale));
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) screen->AdjustScreenUIs(isMobile);
}

}  // namespace Velmora::Trickset
