/*
 * Models a box of three sliding drawers and a two-picture sharpener whose closing ends the level.
 * ButtonHandler turns a press into one toggle call on HelloKittyManager, which keeps an open flag
 * for each part. Start puts the drawers at their closed spots and opens them through the same
 * toggles that the buttons use. A flag flips at the press while the drawer is still sliding, and
 * CheckGameCompletion runs when a closing slide ends, or at once for the sharpener; it needs all
 * five flags false.
 */
#include "levels/tap/HelloKitty/HelloKitty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::HelloKitty {

namespace {

using Velmora::Core::AudioSources;

constexpr float kDrawerSeconds = 0.5f;
constexpr float kCompleteDelay = 0.7f;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.15f;

bool InputClosed() { return Common::InputHeld(); }

// Drawer positions carry only x and y, so a moved drawer lands on z 0: (2, 1) becomes (2, 1, 0).
engine::Vector3 At(engine::Vector2 xy) { return engine::Vector3(xy.x, xy.y, 0.0f); }

/// Shows or hides a look with everything drawn on it.
void Show(const engine::Ref<engine::SpriteRenderer>& look, bool shown) {
    if (look) look->gameObject()->SetActive(shown);
}

}  // namespace

// ---- the box ----

void HelloKittyManager::Describe(engine::Schema<HelloKittyManager>& s) {
    // The strings are the names data uses, for the six methods as well as the fields; a changed
    // string no longer matches data that holds the old one.
    s.Base<engine::Behaviour>();
    s.Field("uICanvas", &HelloKittyManager::uICanvas);
    s.Field("hellowKittyCamera", &HelloKittyManager::hellowKittyCamera);
    s.Field("isBoxOpen", &HelloKittyManager::isBoxOpen);
    s.Field("isEraserOpen", &HelloKittyManager::isEraserOpen);
    s.Field("isSharpenerOpen", &HelloKittyManager::isSharpenerOpen);
    s.Field("isPinsOpen", &HelloKittyManager::isPinsOpen);
    s.Field("isGlueOpen", &HelloKittyManager::isGlueOpen);
    s.Field("lidOpenSprite", &HelloKittyManager::lidOpenSprite);
    s.Field("lidClosedSprite", &HelloKittyManager::lidClosedSprite);
    s.Field("eraserCompartment", &HelloKittyManager::eraserCompartment);
    s.Field("pinsCompartment", &HelloKittyManager::pinsCompartment);
    s.Field("glueCompartment", &HelloKittyManager::glueCompartment);
    s.Field("eraserOpenPos", &HelloKittyManager::eraserOpenPos);
    s.Field("eraserClosedPos", &HelloKittyManager::eraserClosedPos);
    s.Field("pinsOpenPos", &HelloKittyManager::pinsOpenPos);
    s.Field("pinsClosedPos", &HelloKittyManager::pinsClosedPos);
    s.Field("glueOpenPos", &HelloKittyManager::glueOpenPos);
    s.Field("glueClosedPos", &HelloKittyManager::glueClosedPos);
    s.Field("sharpenerOpenSprite", &HelloKittyManager::sharpenerOpenSprite);
    s.Field("sharpenerClosedSprite", &HelloKittyManager::sharpenerClosedSprite);
    s.Method("ToggleBox", &HelloKittyManager::ToggleBox);
    s.Method("ToggleEraser", &HelloKittyManager::ToggleEraser);
    s.Method("ToggleSharpener", &HelloKittyManager::ToggleSharpener);
    s.Method("TogglePins", &HelloKittyManager::TogglePins);
    s.Method("ToggleGlue", &HelloKittyManager::ToggleGlue);
    s.Method("CloseAllCompartments", &HelloKittyManager::CloseAllCompartments);
}

void HelloKittyManager::Start() {
    // The lease gives the canvas its old camera back when the level goes, so the interface
    // never keeps drawing through this level's dead camera.
    uICanvas = lease_.Lend(hellowKittyCamera.get());
    if (!eraserCompartment || !pinsCompartment || !glueCompartment)
        engine::LogError("{}: HelloKittyManager: eraserCompartment, pinsCompartment and glueCompartment are all needed",
                         gameObject()->name);
    // Starting from the closed spots gives the opening slide its full path, wherever the drawers
    // stood before.
    if (eraserCompartment) eraserCompartment->SetPosition(At(eraserClosedPos));
    if (pinsCompartment) pinsCompartment->SetPosition(At(pinsClosedPos));
    if (glueCompartment) glueCompartment->SetPosition(At(glueClosedPos));
    OpenAllCompartments();
}

void HelloKittyManager::OnDisable() { lease_.Release(); }

void HelloKittyManager::ShowLid(bool open) {
    Show(lidOpenSprite, open);
    Show(lidClosedSprite, !open);
}

void HelloKittyManager::OpenAllCompartments() {
    // The lid looks open, but the box does not count as open.
    ShowLid(true);
    // The flags are tested first because a toggle on an open part would shut it.
    if (!isEraserOpen) ToggleEraser();
    if (!isSharpenerOpen) ToggleSharpener();
    if (!isPinsOpen) TogglePins();
    if (!isGlueOpen) ToggleGlue();
}

void HelloKittyManager::CloseAllCompartments() {
    if (isEraserOpen) ToggleEraser();
    if (isSharpenerOpen) ToggleSharpener();
    if (isPinsOpen) TogglePins();
    if (isGlueOpen) ToggleGlue();
}

void HelloKittyManager::ToggleDrawer(bool& open, engine::Transform* drawer, engine::Vector2 openPos,
                                     engine::Vector2 closedPos) {
    if (InputClosed()) return;
    const bool wasOpen = open;
    // open refers to the manager's own flag and tells where the drawer is heading, not where it
    // is. wasOpen keeps the old value to choose the target: true slides to closedPos, false to
    // openPos.
    open = !open;
    if (!drawer) return;
    // A toggle in mid-slide replaces the slide, so an earlier one ending never reads the new state.
    engine::tweens::Kill(drawer);
    // The callback can outlive the manager, so it holds a Ref and looks it up again when the slide
    // ends.
    const engine::Ref<HelloKittyManager> self = this;
    engine::tweens::Move(drawer, At(wasOpen ? closedPos : openPos), kDrawerSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, closing = wasOpen] {
            if (HelloKittyManager* m = self.get(); m && closing) m->CheckGameCompletion();
        });
}

void HelloKittyManager::ToggleEraser() {
    ToggleDrawer(isEraserOpen, eraserCompartment.get(), eraserOpenPos, eraserClosedPos);
}

void HelloKittyManager::TogglePins() { ToggleDrawer(isPinsOpen, pinsCompartment.get(), pinsOpenPos, pinsClosedPos); }

void HelloKittyManager::ToggleGlue() { ToggleDrawer(isGlueOpen, glueCompartment.get(), glueOpenPos, glueClosedPos); }

void HelloKittyManager::ToggleSharpener() {
    if (InputClosed()) return;
    isSharpenerOpen = !isSharpenerOpen;
    Show(sharpenerOpenSprite, isSharpenerOpen);
    Show(sharpenerClosedSprite, !isSharpenerOpen);
    // Swapping pictures takes no time, so the test runs now: a last close here completes after 0.7
    // s, against 0.5 + 0.7 = 1.2 s from the press for a drawer.
    if (!isSharpenerOpen) CheckGameCompletion();
}

void HelloKittyManager::ToggleBox() {
    // With the default flag, false under an open-looking lid, the first press sets it and leaves
    // the picture as it is; the second one shows the lid shut.
    isBoxOpen = !isBoxOpen;
    ShowLid(isBoxOpen);
}

void HelloKittyManager::CheckGameCompletion() {
    // An open box blocks the ending too, even with all four compartments shut.
    if (isBoxOpen || isEraserOpen || isSharpenerOpen || isPinsOpen || isGlueOpen) return;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

// ---- a button ----

void ButtonHandler::Describe(engine::Schema<ButtonHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("kitButtonType", &ButtonHandler::kitButtonType);
    s.Field("helloKittyManager", &ButtonHandler::helloKittyManager);
    s.Field("buttonRenderer", &ButtonHandler::buttonRenderer);
}

void ButtonHandler::Start() {
    // Taken once at rest; reading it at a press could catch the picture half squeezed and make
    // that its new size.
    if (buttonRenderer) _originalScale = buttonRenderer->transform()->localScale();
}

void ButtonHandler::OnMouseDown() {
    if (InputClosed()) return;
    if (engine::SpriteRenderer* picture = buttonRenderer.get()) {
        // A quick second press drops the running squeeze and starts from the current size, but the
        // targets come from _originalScale: 1.2 goes to 1.08 in 0.08 s and returns in 0.15 s, with
        // OutBack passing slightly beyond 1.2 first.
        _pressTween.Kill();
        engine::Transform* t = picture->transform();
        engine::SequenceHandle press = engine::tweens::Sequence();
        press.Append(engine::tweens::Scale(t, _originalScale * kPressScale, kPressSeconds).SetEase(engine::Ease::OutQuad))
            .Append(engine::tweens::Scale(t, _originalScale, kReleaseSeconds).SetEase(engine::Ease::OutBack));
        press.SetTarget(t).SetLink(picture->gameObject());
        _pressTween = press;
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "DrawerClick");
    HelloKittyManager* m = helloKittyManager.get();
    if (!m) return;
    switch (kitButtonType) {
        case KitButtonType::Box: m->ToggleBox(); break;
        case KitButtonType::Eraser: m->ToggleEraser(); break;
        case KitButtonType::Sharpener: m->ToggleSharpener(); break;
        case KitButtonType::Pins: m->TogglePins(); break;
        case KitButtonType::Glue: m->ToggleGlue(); break;
    }
}

}  // namespace Velmora::Trickset::HelloKitty
