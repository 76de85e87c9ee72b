/*
 * Opens a link and, when the platform reports failure, shows a short notice instead. The notice is
 * built in code as a canvas root with a pill and a text label under it, so destroying the root
 * removes the whole of it. The root is found by its name, which lets a new notice replace an old
 * one, and a delayed call takes it down after kLinkToastSeconds.
 */
#include "framework/service/LinkToast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora::Core {

namespace {
constexpr int kSortingOrder = 1200;                    // above the game and the services' dialogs
const engine::Vector2 kPillSize{900.0f, 150.0f};      // reference canvas units (1080 x 1920)
const engine::Vector2 kPillPosition{0.0f, 360.0f};    // above the bottom banner and its inset
constexpr const char* kPill = "shape:roundrect;w=140;h=140;radius=60;fill=#3b2f55ee;border=60,60,60,60";
constexpr const char* kMessage = "Links can't be opened on this device";

// Both anchors are the same point, so the size delta is the element's full size and the position
// is its offset from that point.
engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}
}  // namespace

// The result tells the caller whether the link opened; on false the user has already been shown
// the notice.
bool OpenLink(std::string_view url) {
    if (engine::Application::OpenURL(url)) return true;
    ShowLinkToast();
    return false;
}

void ShowLinkToast() {
    // Repeated failed taps therefore replace the notice instead of stacking copies, and each new
    // one gets its full time.
    if (engine::GameObject* old = engine::GameObject::Find(kLinkToastName)) engine::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(kLinkToastName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;  // as the game's canvases: scales with the height

    engine::GameObject* pill = engine::GameObject::Create("Pill", root->transform());
    // Anchored to the middle of the bottom edge, so it stays 360 units up whatever the screen's
    // height.
    Place(pill, {0.5f, 0.0f}, kPillPosition, kPillSize);
    auto* image = pill->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Load(kPill);
    // Slicing keeps the rounded corners undistorted: of the 140-unit shape, the 60-unit borders
    // keep their size and the middle 20 stretch to fill 900 by 150.
    image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;  // a notice, not a control: touches go through

    engine::GameObject* label = engine::GameObject::Create("Label", pill->transform());
    auto* rect = label->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the label fill the pill, so the text
    // centres in it and follows a change of kPillSize.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->text = kMessage;
    text->fontSize = 50;
    text->alignment = engine::UiAnchor::MiddleCenter;
    text->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    text->raycastTarget = false;

    engine::Ref<engine::GameObject> self(root);
    // The call is linked to the root, so a notice replaced early takes its timer with it; the
    // callback also checks the reference before destroying.
    engine::tweens::DelayedCall(kLinkToastSeconds, [self] {
        if (engine::GameObject* go = self.get()) engine::Destroy(go);
    }).SetTarget(root).SetLink(root);
}

}  // namespace Velmora::Core
