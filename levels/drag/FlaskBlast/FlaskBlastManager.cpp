/*
 * Drags the tube and, after the contact, plays the pour and the blast as one timed sequence.
 * Update handles the drag until TubeCollision disables input, poses the tube and calls
 * pouringStarted. That starts PourinFlask, which runs two frame animations through WaterInLoop,
 * swaps the scene objects between them and raises the level's completion. Nothing here enables
 * input again.
 */
#include "levels/drag/FlaskBlast/FlaskBlastManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/SpriteFrames.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::FlaskBlast {

namespace {
constexpr float kReturnSeconds = 0.25f;
constexpr float kPourFrameSeconds = 0.15f;
constexpr float kBlastFrameSeconds = 0.1f;
constexpr float kAsideSeconds = 0.25f;
constexpr float kAfterPour = 0.5f;       // seconds between the tube moving aside and the blast
constexpr float kBlastClipDelay = 0.2f;  // seconds into the blast frames
constexpr float kCompletionWait = 2.0f;  // seconds after the blast
const engine::Vector3 kAside{25.0f, 0.0f, 0.0f};  // local, out of the view
}  // namespace

engine::Camera* FlaskBlastManager::stepCamera() const { return Common::StepCamera(); }

void FlaskBlastManager::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

// The home position is noted at the pick, not at level start, so a release returns the tube to
// where this drag began.
void FlaskBlastManager::MoveObject() {
    Common::MoveSingleTool(stepCamera(), componentsLayer, isDragging, selectedGameObject,
                           {.pick = Common::PickKeepingHome(originalPosition),
                            .pointer = [this] { return MousePos(); },
                            // Only the contact places the tube.
                            .release = Common::ReleaseToHome(selectedGameObject, originalPosition, kReturnSeconds)});
}

engine::Vector3 FlaskBlastManager::MousePos() const { return Common::PrimaryPointerWorld(stepCamera()); }

void FlaskBlastManager::pouringStarted() {
    if (pourStarted_) return;
    // Set before the coroutine starts, so a second call in the same frame already finds it. It is
    // not reset.
    pourStarted_ = true;
    StartCoroutine(PourinFlask());
}

engine::Routine FlaskBlastManager::WaterInLoop(engine::SpriteRenderer* spriteToAnimate,
                                               const std::vector<engine::AssetRef<engine::Sprite>>& animationSprites,
                                               float waitTime, bool /*isReversable*/) {
    // Not a coroutine itself: it hands on the routine that shows the frames. The sprites come in
    // by reference, and both calls below pass member vectors, which live as long as the manager.
    return Common::ShowSpriteFrames(spriteToAnimate, animationSprites, waitTime);
}

engine::Routine FlaskBlastManager::PourinFlask() {
    // Gives null for an unset object as well as for one without a renderer.
    auto rendererOf = [](const engine::Ref<engine::GameObject>& object) -> engine::SpriteRenderer* {
        return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    if (flaskTube) flaskTube->SetActive(true);
    EventsManager::onDisableUI();
    // Started on its own so that the clip plays beside the frames, then awaited. Four pour frames
    // would hold the sequence for 0.6 s.
    engine::Coroutine pour = StartCoroutine(WaterInLoop(rendererOf(flaskTube), flaskTubeSprites, kPourFrameSeconds, false));
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "flaskPour");
    co_await pour;

    // All four switches happen with no wait between them, so no frame is drawn with a tube or
    // flask missing or doubled.
    if (emptyTube) emptyTube->SetActive(true);
    if (blastFlask) blastFlask->SetActive(true);
    if (flaskTube) flaskTube->SetActive(false);
    if (initialFlask) initialFlask->SetActive(false);
    if (engine::GameObject* empty = emptyTube.get()) {
        engine::tweens::LocalRotate(empty->transform(), engine::Vector3(0.0f), kAsideSeconds);
        engine::tweens::LocalMove(empty->transform(), kAside, kAsideSeconds);
    }
    // The move aside takes 0.25 s, which leaves another 0.25 s of stillness before the blast.
    co_await engine::WaitForSeconds(kAfterPour);

    engine::Coroutine blast = StartCoroutine(WaterInLoop(rendererOf(blastFlask), blastSprites, kBlastFrameSeconds, false));
    // At 0.1 s a frame, the clip falls about where the third blast frame appears.
    co_await engine::WaitForSeconds(kBlastClipDelay);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "flaskBlast");
    co_await blast;

    // Ends on the first blast frame instead of the last. The empty check is needed because front()
    // on an empty vector is undefined.
    if (engine::SpriteRenderer* renderer = rendererOf(blastFlask); renderer && !blastSprites.empty())
        renderer->sprite = blastSprites.front();
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void FlaskBlastManager::Describe(engine::Schema<FlaskBlastManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &FlaskBlastManager::originalPosition);
    s.Field("flaskTube", &FlaskBlastManager::flaskTube);
    s.Field("blastFlask", &FlaskBlastManager::blastFlask);
    s.Field("emptyTube", &FlaskBlastManager::emptyTube);
    s.Field("initialFlask", &FlaskBlastManager::initialFlask);
    s.Field("flaskTubeSprites", &FlaskBlastManager::flaskTubeSprites);
    s.Field("blastSprites", &FlaskBlastManager::blastSprites);
    s.Field("componentsLayer", &FlaskBlastManager::componentsLayer);
    s.Field("isDragging", &FlaskBlastManager::isDragging);
    s.Field("selectedGameObject", &FlaskBlastManager::selectedGameObject);
    // Registered by name so that the scene can call it; the string has to match the scene data.
    s.Method("pouringStarted", &FlaskBlastManager::pouringStarted);
}

}  // namespace Velmora::Trickset::FlaskBlast
