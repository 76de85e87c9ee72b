/*
 * Gives the drag levels thin access to sound, camera, canvas and completion services. Most helpers
 * look their service up at each call and do nothing or return null when it is absent, so they hold
 * no state. The exception is the canvas lease, which remembers a canvas and its former camera
 * between Lend and Release.
 */
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"

namespace Velmora::Trickset::SelfDrag {

namespace {
const char* const kGameplayFolder = "Sounds/Gameplay/";

Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}
}  // namespace

void PlayClip(Channel channel, const std::string& clip, bool loop) {
    if (auto* sound = Sound()) sound->PlaySound(channel, kGameplayFolder, clip, loop);
}

void StopChannel(Channel channel) {
    if (auto* sound = Sound()) sound->StopSound(channel);
}

engine::Camera* MainCamera() { return engine::Camera::main(); }

engine::Vector3 PointerWorldAt(const engine::Camera* camera, engine::Vector3 at) {
    if (!camera) return at;
    // Projecting the object first yields its screen depth; unprojecting the pointer's x and y with
    // that same depth gives a point the object can move to without coming nearer or going farther.
    const float depth = camera->WorldToScreenPoint(at).z;
    const engine::Vector2 pointer = engine::Input::PrimaryPointer().position;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

UIManager* GameplayInterface() {
    // An existing gameplay controller decides the result even if its interface is null; the reward
    // controller is not asked then.
    if (GameManager* gm = GameManager::instance.get()) return gm->_uiManager.get();
    if (GameManagerRewardedLevel* reward = GameManagerRewardedLevel::instance.get()) return reward->_uiManager.get();
    return nullptr;
}

engine::Canvas* CanvasCameraLease::Lend(engine::Camera* camera) {
    // Ends an earlier loan first; otherwise a second Lend would record the lent camera as the one
    // to restore.
    Release();
    UIManager* ui = GameplayInterface();
    engine::Canvas* canvas = ui ? ui->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas || !camera) return canvas;
    canvas_ = canvas;
    previous_ = canvas->worldCamera;
    canvas->worldCamera = camera;
    lent_ = true;
    return canvas;
}

void CanvasCameraLease::Release() {
    if (!lent_) return;
    // Clearing the flag makes a repeated call, such as the destructor's after an explicit release,
    // return at once.
    lent_ = false;
    if (engine::Canvas* canvas = canvas_.get()) canvas->worldCamera = previous_;
    canvas_.reset();
    previous_.reset();
}

engine::TweenHandle After(engine::Component* owner, float seconds, std::function<void()> fn, bool unscaled) {
    engine::TweenHandle call = engine::tweens::DelayedCall(seconds, std::move(fn), unscaled);
    // Without an owner the call is still scheduled, but tied to no object's lifetime.
    if (owner) call.SetTarget(owner).SetLink(owner->gameObject());
    return call;
}

void Complete(engine::Component* owner, float delay) {
    // Set before the delay begins, so drag items whose gates check this flag refuse input while
    // completion is pending.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(owner, delay);
}

}  // namespace Velmora::Trickset::SelfDrag
