#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"
#include "engine/tween/TweenHandle.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace engine {
class Camera;
class Canvas;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HelloKitty {

/// The part of the box a button toggles.
TRICKSET_ENUM(KitButtonType, Box = 0, Eraser = 1, Sharpener = 2, Pins = 3, Glue = 4)

/// A pencil box that opens its compartments at the start; closing all four (with the box not
/// counting as open) completes the level 0.7 s later.
class HelloKittyManager : public engine::Behaviour {
public:
    /// The gameplay interface's canvas, lent the level camera while the level runs.
    engine::Ref<engine::Canvas> uICanvas;
    engine::Ref<engine::Camera> hellowKittyCamera;
    bool isBoxOpen = false;
    bool isEraserOpen = false;
    bool isSharpenerOpen = false;
    bool isPinsOpen = false;
    bool isGlueOpen = false;
    engine::Ref<engine::SpriteRenderer> lidOpenSprite;
    engine::Ref<engine::SpriteRenderer> lidClosedSprite;
    engine::Ref<engine::Transform> eraserCompartment;
    engine::Ref<engine::Transform> pinsCompartment;
    engine::Ref<engine::Transform> glueCompartment;
    /// World x and y of each drawer, open and closed.
    engine::Vector2 eraserOpenPos{0.0f};
    engine::Vector2 eraserClosedPos{0.0f};
    engine::Vector2 pinsOpenPos{0.0f};
    engine::Vector2 pinsClosedPos{0.0f};
    engine::Vector2 glueOpenPos{0.0f};
    engine::Vector2 glueClosedPos{0.0f};
    engine::Ref<engine::SpriteRenderer> sharpenerOpenSprite;
    engine::Ref<engine::SpriteRenderer> sharpenerClosedSprite;

    void ToggleBox();
    void ToggleEraser();
    void ToggleSharpener();
    void TogglePins();
    void ToggleGlue();
    /// Closes every open compartment through its toggle.
    void CloseAllCompartments();

    static void Describe(engine::Schema<HelloKittyManager>& s);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OpenAllCompartments();
    /// Flips a drawer and slides it (0.5 s); a close that ends tests for the completion.
    void ToggleDrawer(bool& open, engine::Transform* drawer, engine::Vector2 openPos, engine::Vector2 closedPos);
    void CheckGameCompletion();
    void ShowLid(bool open);

    SelfDrag::CanvasCameraLease lease_;
};

/// One button of the box: a press plays the click, squeezes its picture and toggles its part.
class ButtonHandler : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    KitButtonType kitButtonType = KitButtonType::Box;
    engine::Ref<HelloKittyManager> helloKittyManager;
    /// The button's picture (may be missing).
    engine::Ref<engine::SpriteRenderer> buttonRenderer;
    /// The picture's local scale at start.
    engine::Vector3 _originalScale{1.0f};
    engine::TweenHandle _pressTween;

    void OnMouseDown() override;

    static void Describe(engine::Schema<ButtonHandler>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::HelloKitty
