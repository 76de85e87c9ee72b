/*
 * Runs one level tile: its picture, its lock state and its tap. SetUpSpriteRender looks up the
 * level's art id and path and shows the placeholder; the finished sprite arrives later through
 * ShowPicture and can be withdrawn again. Start wires the button and, in the Locked mode, sets the
 * lock from the stored progress. A tap stores the level, starts the art loading and asks the
 * selection screen to open gameplay.
 */
#include "framework/selection/WidgetInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/selection/LockedHandler.h"
#include "framework/selection/PageHandler.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

using Velmora::Core::ServiceManager;

namespace {
constexpr const char* kUnlockedLevelKey = "UnlockedLevel";
}

void WidgetInfo::SetUpSpriteRender() {
    LevelSelectionHandler::loadScene = false;
    spriteRenderer = GetComponent<engine::Image>();
    std::shared_ptr<::LevelsData> record = ServiceManager::instance()->GetLevelData(widgetID);
    // A level without a record leaves both strings empty, which the check below reports the same
    // way as a record without art.
    pictureArtId_ = record ? record->WidgetArtId() : std::string();
    picturePath_ = record ? record->WidgetsPath : std::string();
    if (pictureArtId_.empty()) engine::LogError("Widget sprite not found for level {0}.", widgetID);
    Show(hiddenSprite);
}

void WidgetInfo::ShowPicture(std::shared_ptr<engine::Sprite> picture) {
    // The path travels with the sprite, so currentSprite still names its resource although the
    // picture was made elsewhere.
    Show(engine::AssetRef<engine::Sprite>(std::move(picture), picturePath_));
}

void WidgetInfo::ShowHiddenPicture() { Show(hiddenSprite); }

// Both the placeholder and the real picture pass through here, which keeps currentSprite and the
// image in step; without an image just the field changes.
void WidgetInfo::Show(const engine::AssetRef<engine::Sprite>& sprite) {
    currentSprite = sprite;
    if (engine::Image* image = spriteRenderer.get()) image->sprite = currentSprite;
}

void WidgetInfo::Start() {
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.get()) {
        // Clears earlier listeners first, so that one tap runs SetUpLevel once.
        b->onClick.RemoveAllListeners();
        engine::Ref<WidgetInfo> self(this);
        b->onClick.AddListener([self] {
            if (self) self->SetUpLevel();
        });
    }
    // In the other modes neither Lock nor Unlock runs here, so _state and the overlay stay as the
    // scene set them.
    if (ServiceManager::instance()->currentGameState != Velmora::Core::GameState::Locked) return;
    // With 5 stored, widgets 1 to 5 are unlocked and 6 onwards locked. A missing key reads as 1,
    // which leaves level 1 open on a new install.
    if (engine::Prefs::GetInt(kUnlockedLevelKey, 1) < widgetID) Lock();
    else Unlock();
}

void WidgetInfo::SetUpLevel() {
    // Stored before the scene is requested, so the choice is already in place when gameplay loads.
    PlayerPrefsManager::SetLevelPrefs(widgetID);
    playClickSound();
    // Its art is made while the tap sounds; the gameplay scene opens once it is.
    Velmora::Core::PrefetchLevelArt(widgetID);
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) screen->LoadGameplay();
}

// Writes _state and not widgetState; the state is recorded even when there is no overlay to show.
void WidgetInfo::Lock() {
    _state = WidgetState::Locked;
    if (LockedHandler* overlay = lockObject.get()) overlay->gameObject()->SetActive(true);
}

void WidgetInfo::Unlock() {
    _state = WidgetState::Unlocked;
    if (LockedHandler* overlay = lockObject.get()) overlay->gameObject()->SetActive(false);
}

void WidgetInfo::playClickSound() { PlayTapSound(); }

void WidgetInfo::Describe(engine::Schema<WidgetInfo>& s) {
    engine::RegisterEnum<WidgetState>({{"Locked", WidgetState::Locked}, {"Unlocked", WidgetState::Unlocked}});
    s.Base<engine::Behaviour>();
    s.Field("widgetState", &WidgetInfo::widgetState);
    s.Field("widgetID", &WidgetInfo::widgetID);
    s.Field("pageHandler", &WidgetInfo::pageHandler);
    s.Field("spriteRenderer", &WidgetInfo::spriteRenderer);
    s.Field("hiddenSprite", &WidgetInfo::hiddenSprite);
    s.Field("lockObject", &WidgetInfo::lockObject);
    s.Field("_state", &WidgetInfo::_state);
    s.Field("button", &WidgetInfo::button);
    s.Field("currentSprite", &WidgetInfo::currentSprite);
    s.Method("SetUpSpriteRender", &WidgetInfo::SetUpSpriteRender);
    s.Method("SetUpLevel", &WidgetInfo::SetUpLevel);
    s.Method("Lock", &WidgetInfo::Lock);
    s.Method("Unlock", &WidgetInfo::Unlock);
    s.Method("playClickSound", &WidgetInfo::playClickSound);
}

}  // namespace Velmora::Trickset
