/*
 * Turns taps on the tray into falling cubes. Start records each cube with its local start
 * position; an accepted tap blocks input, shakes the tray and starts DisplaceCubes, which slides
 * the cubes one per frame and then releases those far enough from their start. IceCubeInfo raises
 * clickCount for each release, and that count decides whether the routine reopens input for
 * another tap or goes on to the level's completion.
 */
#include "levels/tap/IceCubesShake/IcecubesHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/IceCubesShake/IceCubeInfo.h"

namespace Velmora::Trickset::IceCubesShake {

namespace {

using engine::Vector3;
using Velmora::Core::AudioSources;

constexpr float kShakeSeconds = 0.5f;
constexpr Vector3 kShakeStrength{0.25f, 0.02f, 0.0f};  // world units
constexpr int kShakeVibrato = 25;
constexpr float kShakeRandomness = 90.0f;
constexpr float kSlideMin = 0.1f;  // local units down per tap
constexpr float kSlideMax = 0.3f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kReleaseDistance = 0.5f;  // local units from the start
constexpr float kCompleteDelay = 2.5f;

}  // namespace

void IcecubesHandler::Describe(engine::Schema<IcecubesHandler>& s) {
    using C = IcecubesHandler;
    s.Base<engine::Behaviour>();
    s.Field("iceCubes", &C::iceCubes);
    s.Field("initialPositions", &C::initialPositions);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("waterPart", &C::waterPart);
    s.Field("iceCubeHolder", &C::iceCubeHolder);
    s.Field("clickCount", &C::clickCount);
}

engine::Camera* IcecubesHandler::stepCamera() const { return Common::StepCamera(); }

void IcecubesHandler::Start() {
    for (size_t i = 0; i < iceCubes.size(); ++i)
        if (!iceCubes[i]) engine::LogError("IceCubesShake: {}: iceCubes[{}] is missing", gameObject()->name, i);
    // Missing entries go before the loop below, which dereferences every cube and gives
    // startCubes_ and initialPositions matching entries.
    std::erase_if(iceCubes, [](const auto& cube) { return !cube; });
    for (const auto& cube : iceCubes) {
        initialPositions.push_back(cube->transform()->localPosition());
        startCubes_.push_back(cube);
    }
}

void IcecubesHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void IcecubesHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    if (!hit) return;
    // Stays set for the whole of DisplaceCubes, which clears it only when cubes are still left to
    // drop.
    GameBase::isInputDisabled = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "icetrayshake");
    hitObject = hit->gameObject();
    if (iceCubeHolder)
        engine::tweens::ShakePosition(iceCubeHolder->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                      kShakeRandomness, false, true);
    engine::Haptics::Play(engine::HapticType::Medium);
    StartCoroutine(DisplaceCubes());
}

engine::Routine IcecubesHandler::DisplaceCubes() {
    // One cube a frame, starting in the tap's frame.
    const std::vector<engine::Ref<engine::GameObject>> cubes = iceCubes;
    // With three cubes the slides start in frames 0, 1 and 2, and the release check runs in frame
    // 3.
    for (size_t i = 0; i < cubes.size(); ++i) {
        if (i > 0) co_await engine::NextFrame();
        if (!cubes[i]) continue;
        engine::Transform* t = cubes[i]->transform();
        const float drop = engine::Random::Range(kSlideMin, kSlideMax);
        engine::tweens::LocalMove(t, t->localPosition() - Vector3(0.0f, drop, 0.0f), kSlideSeconds);
    }
    co_await engine::NextFrame();
    // Plays on every tap that finds cubes in the tray, even when none of them is far enough to
    // drop.
    if (!iceCubes.empty()) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "icecuberelease");
    std::vector<engine::Ref<engine::GameObject>> released;
    for (const auto& cube : iceCubes) {
        if (!cube) continue;
        // startCubes_ keeps its full length while iceCubes shrinks, so the index found here still
        // selects the cube's own start position.
        const auto start = std::find(startCubes_.begin(), startCubes_.end(), cube);
        const Vector3 from = initialPositions[static_cast<size_t>(start - startCubes_.begin())];
        // Measures where the cube stands now, which can be partway through its 0.25 s slide. A
        // cube that passes 0.5 after this check stays in the tray until the next tap. One slide is
        // at most 0.3, so no cube can drop on the first tap.
        if (glm::length(cube->transform()->localPosition() - from) < kReleaseDistance) continue;
        // The slide has to end before the body takes over, or the tween would go on writing the
        // position of a falling cube.
        engine::tweens::Kill(cube->transform());
        if (auto* info = cube->GetComponent<IceCubeInfo>()) info->AddRB();
        released.push_back(cube);
    }
    // Erased after the loop, because removing entries inside it would invalidate the iteration
    // over iceCubes.
    std::erase_if(iceCubes, [&](const auto& cube) {
        return std::find(released.begin(), released.end(), cube) != released.end();
    });
    // AddRB has already raised clickCount for this tap's cubes, so the tap that frees the last one
    // falls through to completion with input still blocked.
    if (clickCount < static_cast<int>(startCubes_.size())) {
        GameBase::isInputDisabled = false;
        co_return;
    }
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

void IcecubesHandler::SpawnWaterSplash(engine::GameObject* waterPartPos) {
    if (!waterPart || !waterPartPos) return;
    engine::GameObject* splash = engine::Instantiate(waterPart.get(), waterPartPos->transform()->position(),
                                                     engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
    splash->SetActive(true);
}

}  // namespace Velmora::Trickset::IceCubesShake
