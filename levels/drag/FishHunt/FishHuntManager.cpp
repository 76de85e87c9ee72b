/*
 * Runs one catch at a time on a hook the player drags. Update moves the hook while input is free,
 * and FishCollision starts PickUpFish once the dragged hook touches a fish. By then FishCollision
 * has disabled input and hung the fish on the hook, and PickUpFish hands input back at its end.
 * The two share isDragging, which separates a live drag from a hook on its way home, and counter
 * decides when the level completes.
 */
#include "levels/drag/FishHunt/FishHuntManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"
#include "levels/drag/FishHunt/FishInfo.h"

namespace Velmora::Trickset::FishHunt {

namespace {
constexpr float kReturnSeconds = 0.25f;
constexpr float kReelSeconds = 0.5f;
constexpr float kReelWait = 0.75f;
constexpr float kLiftY = 15.0f;  // local y, above the view
constexpr float kLiftSeconds = 0.5f;
constexpr float kFillStep = 0.166f;
constexpr float kFillSeconds = 0.5f;
constexpr float kFullSeconds = 0.25f;
constexpr float kCompletionWait = 0.5f;
}  // namespace

engine::Camera* FishHuntManager::stepCamera() const { return Common::StepCamera(); }

// Taken once, before any drag, and it replaces whatever the scene data held. A release and both
// reel moves go back to this point.
void FishHuntManager::Start() {
    if (engine::GameObject* hook = hookObj.get()) originalPosition = hook->transform()->localPosition();
}

void FishHuntManager::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

void FishHuntManager::MoveObject() {
    Common::MoveSingleTool(stepCamera(), componentsLayer, isDragging, selectedGameObject,
                           {.pick = [this](engine::GameObject& hit) { return &hit == hookObj.get(); },
                            .pointer = [this] { return MousePos(); },
                            .release = [this](engine::GameObject&) {
                                Common::SendHome(selectedGameObject, originalPosition, kReturnSeconds);
                            }});
}

engine::Vector3 FishHuntManager::MousePos() const { return Common::PrimaryPointerWorld(stepCamera()); }

engine::Routine FishHuntManager::PickUpFish(engine::GameObject* colObj) {
    engine::Ref<engine::GameObject> fish(colObj);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "fishSelect");
    // Cleared before the first wait: FishCollision ignores contacts while isDragging is false, so
    // a hook being reeled in cannot catch a second fish.
    selectedGameObject.reset();
    isDragging = false;
    co_await engine::NextFrame();

    // Looked up again at each use, because the hook may be gone after a wait.
    auto hook = [this]() -> engine::Transform* { return hookObj ? hookObj->transform() : nullptr; };
    if (hook()) engine::tweens::LocalMove(hook(), originalPosition, kReelSeconds);
    // Outlasts the 0.5 s reel, so the hook rests at home for 0.25 s before the lift.
    co_await engine::WaitForSeconds(kReelWait);
    if (hook()) engine::tweens::LocalMoveY(hook(), kLiftY, kLiftSeconds);
    co_await engine::WaitForSeconds(kLiftSeconds);

    // A fish without a FishInfo is removed like a wrong one and leaves the bar and the count
    // alone.
    const FishInfo* info = fish ? fish->GetComponent<FishInfo>() : nullptr;
    if (info && info->fishInfoType == fishType::correct) {
        // Six steps of 0.166 add up to 0.996, so the completion below still has to bring the bar
        // to 1.
        if (engine::Image* bar = progressImage.get())
            engine::tweens::FillAmount(bar, bar->fillAmount + kFillStep, kFillSeconds);
        ++counter;
    }
    if (fish) engine::Destroy(fish.get());
    if (hook()) engine::tweens::LocalMove(hook(), originalPosition, kReelSeconds);
    co_await engine::WaitForSeconds(kReelSeconds);

    // No wait lies between this and the check below, so after the sixth right fish input is taken
    // away again before a frame can use it.
    GameBase::isInputDisabled = false;
    if (counter == kRightFish) {
        EventsManager::onDisableUI();
        if (engine::Image* bar = progressImage.get()) engine::tweens::FillAmount(bar, 1.0f, kFullSeconds);
        GameBase::isInputDisabled = true;
        co_await engine::WaitForSeconds(kCompletionWait);
        EventsManager::onLevelComplete();
    }
}

void FishHuntManager::Describe(engine::Schema<FishHuntManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &FishHuntManager::originalPosition);
    s.Field("hookObj", &FishHuntManager::hookObj);
    s.Field("progressImage", &FishHuntManager::progressImage);
    s.Field("componentsLayer", &FishHuntManager::componentsLayer);
    s.Field("isDragging", &FishHuntManager::isDragging);
    s.Field("selectedGameObject", &FishHuntManager::selectedGameObject);
    s.Field("counter", &FishHuntManager::counter);
}

}  // namespace Velmora::Trickset::FishHunt
