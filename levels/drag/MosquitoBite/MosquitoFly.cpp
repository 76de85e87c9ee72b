/*
 * Runs the mosquito level from the first hover to the completion event. Start launches two loops
 * that renew themselves, the hover tween and the buzz routine, while Update feeds the pointer to
 * the shared drag helper. A pick kills the hover, drag moves refresh isPlacable, and the release
 * reads it to choose between the bite and a flight back that ends in a new hover. The bite sets
 * levelEnd, which stops the buzz loop from renewing itself.
 */
#include "levels/drag/MosquitoBite/MosquitoFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::MosquitoBite {

namespace {
using Velmora::Core::AudioSources;
constexpr float kBuzzVolume = 0.2f;  // of the buzz channel; the scene end puts it back to 1
constexpr float kBuzzFadeSeconds = 0.1f;
constexpr float kBuzzEvery = 2.0f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kSettleSeconds = 0.5f;
constexpr int kRaisedOrder = 7;
// Longer than kSettleSeconds, so the mosquito has rested on the spot for about 1 s when the level
// completes.
constexpr float kCompletionWait = 1.5f;

// Skips the fade when the service manager or its sound manager is absent.
void FadeBuzzChannel() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->SetupAudioSourceVolume(AudioSources::gameplaySounds2, kBuzzVolume, kBuzzFadeSeconds);
}
}  // namespace

engine::Camera* MosquitoFly::stepCamera() const { return Common::StepCamera(); }

// originalPosition has to be read before FlyUpAndDown, which aims both legs from it. A value from
// scene data survives only when no mosquito is set.
void MosquitoFly::Start() {
    if (mosquito) originalPosition = mosquito->transform()->position();
    FlyUpAndDown();
    StartCoroutine(playBuzzSound());
}

// The x target is measured from originalPosition, not from where the last round ended, so the
// random offsets never add up: with x = 3 and xRange = 1 the peak lies between 2 and 4. The second
// leg lowers y alone, leaving x where the first leg took it.
void MosquitoFly::FlyUpAndDown() {
    engine::GameObject* fly = mosquito.get();
    if (!fly) return;
    const float r = engine::Random::Range(-xRange, xRange);
    engine::Transform* t = fly->transform();
    flySequence = engine::tweens::Sequence();
    flySequence
        .Append(engine::tweens::Move(t, engine::Vector3(originalPosition.x + r, originalPosition.y + flyHeight, 0.0f),
                                     duration)
                    .SetEase(engine::Ease::InOutSine))
        .Append(engine::tweens::MoveY(t, originalPosition.y, duration).SetEase(engine::Ease::InOutSine));
    flySequence.SetLink(fly);
    // Building a new sequence instead of looping this one gives each round its own random offset.
    flySequence.OnComplete([this] { FlyUpAndDown(); });
}

// A pass plays one clip, waits 2 s and starts its successor. levelEnd is read only at the
// beginning, so a pass that is asleep at the bite still wakes and starts one more, which then
// quits without a sound.
engine::Routine MosquitoFly::playBuzzSound() {
    co_await engine::NextFrame();
    if (levelEnd) co_return;
    FadeBuzzChannel();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "mosBuzz");
    co_await engine::WaitForSeconds(kBuzzEvery);
    StartCoroutine(playBuzzSound());
}

void MosquitoFly::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

void MosquitoFly::MoveObject() {
    const engine::Camera* camera = stepCamera();
    if (!camera) return;  // without the gameplay controller there is no pointer to convert
    Common::MoveSingleTool(camera, componentsLayer, isDragging, selectedGameObject,
                           {.pick =
                                [this](engine::GameObject&) {
                                    // A running hover would keep writing the position that the
                                    // drag is setting.
                                    flySequence.Kill();
                                    return true;
                                },
                            .pointer = [this] { return MousePos(); },
                            .moved = [this](engine::GameObject&) { CheckDistance(); },
                            .release = [this](engine::GameObject& released) {
                                // This is the result of the last drag move; the distance is not
                                // measured again at the release.
                                if (isPlacable) {
                                    StartCoroutine(onActivityCompleted());
                                    GameBase::isInputDisabled = true;
                                    return;
                                }
                                // The buzz plays on gameplaySounds2, so it carries on during the
                                // flight back.
                                Common::StopGameplaySfx(AudioSources::gameplaySounds);
                                GameBase::isInputDisabled = true;  // until it is back
                                engine::tweens::Move(released.transform(), originalPosition, kReturnSeconds)
                                    .OnComplete([this] {
                                        GameBase::isInputDisabled = false;
                                        // The hover waits for the arrival; started sooner, it
                                        // would move the same transform as the return tween.
                                        FlyUpAndDown();
                                    });
                                selectedGameObject.reset();
                            }});
}

engine::Vector3 MosquitoFly::MousePos() const { return Common::PrimaryPointerWorld(stepCamera()); }

// Depth is ignored, and the comparison is strict: with the spot at (3, 2), a mosquito at (3.5, 2)
// is 0.5 away and can bite, while one at (4, 2) is exactly 1.0 away and cannot.
void MosquitoFly::CheckDistance() {
    if (!selectedGameObject || !activeRenderer) return;
    const engine::Vector2 a(selectedGameObject->transform()->position());
    const engine::Vector2 b(activeRenderer->transform()->position());
    isPlacable = glm::distance(a, b) < kBiteDistance;
}

// After one frame, everything up to the long wait happens together. A missing object or component
// skips only its own step, so the completion event is still raised.
engine::Routine MosquitoFly::onActivityCompleted() {
    co_await engine::NextFrame();
    flySequence.Kill();
    levelEnd = true;
    if (auto* renderer = movePosition ? movePosition->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->sortingOrder = kRaisedOrder;
    if (auto* animator = mosquito ? mosquito->GetComponent<engine::Animator>() : nullptr) animator->Play("MosquitoEnd");
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "mosbite");
    if (mosquito && activeRenderer)
        engine::tweens::Move(mosquito->transform(), activeRenderer->transform()->position(), kSettleSeconds);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void MosquitoFly::Describe(engine::Schema<MosquitoFly>& s) {
    s.Base<engine::Behaviour>();
    s.Field("mosquito", &MosquitoFly::mosquito);
    s.Field("flyHeight", &MosquitoFly::flyHeight);
    s.Field("duration", &MosquitoFly::duration);
    s.Field("xRange", &MosquitoFly::xRange);
    s.Field("originalPosition", &MosquitoFly::originalPosition);
    s.Field("activeRenderer", &MosquitoFly::activeRenderer);
    s.Field("movePosition", &MosquitoFly::movePosition);
    s.Field("componentsLayer", &MosquitoFly::componentsLayer);
    s.Field("isDragging", &MosquitoFly::isDragging);
    s.Field("selectedGameObject", &MosquitoFly::selectedGameObject);
    s.Field("isPlacable", &MosquitoFly::isPlacable);
    s.Field("levelEnd", &MosquitoFly::levelEnd);
}

}  // namespace Velmora::Trickset::MosquitoBite
