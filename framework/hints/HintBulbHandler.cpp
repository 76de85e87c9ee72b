/*
 * Supplies the gameplay scene's answers to the base bulb's hooks. GameManager::instance decides
 * whether the bulb may appear, receives its presses and leads to the interface canvas, while the
 * picture comes from the level record held by the service. The manager is looked up and tested at
 * each use instead of being kept. A grant ends in ShowFreeHintObjects, which swaps the two lists
 * of marks.
 */
#include "framework/hints/HintBulbHandler.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

void HintBulbHandler::ShowFreeHintObjects() {
    SetHintAdImagesActive(false);
    SetFreeObjectsActive(true);
}

void HintBulbHandler::SetHintAdImagesActive(bool active) {
    for (const auto& image : hintAdImages)
        if (image) image->gameObject()->SetActive(active);
}

void HintBulbHandler::SetFreeObjectsActive(bool active) {
    for (const auto& go : freeObjects)
        if (go) go->SetActive(active);
}

// Only the free objects are reset here; the ad marks keep the state the scene gives them.
void HintBulbHandler::OnStarted() { SetFreeObjectsActive(false); }

// False without a GameManager, which leaves the bulb hidden and the base asking again.
bool HintBulbHandler::ControllerAllowsDisplay() const {
    GameManager* gm = GameManager::instance.get();
    return gm && gm->gameState != GameState::GameCompleted;
}

// Only forwards the press; unlike the reward-level bulb, this method neither plays the tap nor
// chooses between toggle and video.
void HintBulbHandler::OnBulbPressed() {
    if (GameManager* gm = GameManager::instance.get()) gm->clickOnHintButton();
}

engine::AssetRef<engine::Sprite> HintBulbHandler::HintPicture() {
    // Read when the grant opens the paper, not at Start, so the picture follows the level number
    // stored at that time.
    const int n = PlayerPrefsManager::levelPrefs();
    std::shared_ptr<::LevelsData> record = Velmora::Core::ServiceManager::instance()->GetLevelData(n);
    // HintSprite is read only after ResolveHintSprite has succeeded. A missing record and a failed
    // resolve both end in the log line and an empty reference.
    if (record && record->ResolveHintSprite()) return record->HintSprite;
    engine::LogError("Hint sprite not found for level {0}.", n);
    return {};
}

void HintBulbHandler::ShowInterfaceAfterGrant() {
    GameManager* gm = GameManager::instance.get();
    if (UIManager* ui = gm ? gm->_uiManager.get() : nullptr) ui->ShowUIAfterAd();
}

void HintBulbHandler::ShowGrantedMarks() { ShowFreeHintObjects(); }

// The base named here is engine::Behaviour, so the fields inherited from HintBulbBase are listed
// by hand. A new described field in HintBulbBase has to be added here and in the reward-level
// bulb's list.
void HintBulbHandler::Describe(engine::Schema<HintBulbHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hangingObject", &HintBulbHandler::hangingObject);
    s.Field("hintPanel", &HintBulbHandler::hintPanel);
    s.Field("hintPaper", &HintBulbHandler::hintPaper);
    s.Field("levelHint", &HintBulbHandler::levelHint);
    s.Field("hintAdImages", &HintBulbHandler::hintAdImages);
    s.Field("freeObjects", &HintBulbHandler::freeObjects);
    s.Field("hintButton", &HintBulbHandler::hintButton);
    s.Field("isChangePos", &HintBulbHandler::isChangePos);
    s.Field("hintAppeared", &HintBulbHandler::hintAppeared);
    s.Field("isChangingPos", &HintBulbHandler::isChangingPos);
    s.Field("isHintAppeared", &HintBulbHandler::isHintAppeared);
    s.Field("timeforHint", &HintBulbHandler::timeforHint);
    s.Field("timeToAppear", &HintBulbHandler::timeToAppear);
    // A value loaded for this field lasts only until Start, which replaces it with 3.5.
    s.Field("timeToShowHint", &HintBulbHandler::timeToShowHint);
    s.Method("GrantFreeHint", &HintBulbHandler::GrantFreeHint);
    s.Method("changeHintPosition", &HintBulbHandler::changeHintPosition);
    s.Method("ToggleHint", &HintBulbHandler::ToggleHint);
    s.Method("ShowFreeHintObjects", &HintBulbHandler::ShowFreeHintObjects);
    s.Method("SetHintAdImagesActive", &HintBulbHandler::SetHintAdImagesActive);
    s.Method("SetFreeObjectsActive", &HintBulbHandler::SetFreeObjectsActive);
}

}  // namespace Velmora::Trickset
