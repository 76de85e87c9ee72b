#pragma once
#include <memory>
#include <string>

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

    /// Clears the gameplay scene's activation permission, finds the level's widget picture and
    /// shows hiddenSprite until the grid makes that picture at the tile's size (GridPictures);
    /// a level without a picture keeps hiddenSprite, with the error "Widget sprite not found for
    /// level {0}.".
    void SetUpSpriteRender();
    /// The art id of the level's widget picture (its file under assets/), empty without one.
    const std::string& pictureArtId() const { return pictureArtId_; }
    /// Shows the level's picture, made by the grid at the tile's size.
    void ShowPicture(std::shared_ptr<engine::Sprite> picture);
    /// Shows hiddenSprite again (the picture's page went out of reach).
    void ShowHiddenPicture();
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

private:
    void Show(const engine::AssetRef<engine::Sprite>& sprite);

    std::string pictureArtId_;
    std::string picturePath_;  // the level's resource path of it
};

}  // namespace Velmora::Trickset
