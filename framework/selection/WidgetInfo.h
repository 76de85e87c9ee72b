#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

class LockedHandler;
class PageHandler;

/// Whether a widget's level may be played (only the Locked progression mode locks any).
enum class WidgetState { Locked = 0, Unlocked = 1 };

/// One level's picture on the selection grid; tapping it stores the level and enters the
/// gameplay scene.
class WidgetInfo : public engine::Behaviour {
public:
    /// Scene value; nothing reads it.
    WidgetState widgetState = WidgetState::Locked;
    /// The level shown, 1-based.
    int widgetID = 0;
    /// The page builder that made this widget.
    engine::Ref<PageHandler> pageHandler;
    /// The widget's interface image (taken from its own object).
    engine::Ref<engine::Image> spriteRenderer;
    /// Picture used when the level has none.
    engine::AssetRef<engine::Sprite> hiddenSprite;
    /// The lock overlay.
    engine::Ref<LockedHandler> lockObject;
    /// Set by Lock and Unlock.
    WidgetState _state = WidgetState::Locked;
    /// The widget's button (taken from its own object).
    engine::Ref<engine::Button> button;
    /// The picture shown.
    engine::AssetRef<engine::Sprite> currentSprite;

    /// Clears the gameplay scene's activation permission and shows the level's widget picture,
    /// or hiddenSprite with the error "Widget sprite not found for level {0}.".
    void SetUpSpriteRender();
    /// The click: stores the level, plays "Tap" and enters the gameplay scene. It does not look
    /// at the lock; the lock overlay keeps taps away.
    void SetUpLevel();
    /// Shows the lock overlay.
    void Lock();
    /// Hides the lock overlay.
    void Unlock();
    /// "Tap" when the sound service exists.
    void playClickSound();

    static void Describe(engine::Schema<WidgetInfo>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset
