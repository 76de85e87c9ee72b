/*
 * Spawns the holes of a drum and turns each covered one into a quieter water sound. A press enters
 * at Hole::OnMouseDown, CoverHole tapes the hole and reports to the manager, and OnHoleCovered
 * counts it, fades the channel and, when the count reaches the number of spawn points, ends the
 * level. The manager hands itself to each hole at spawn, which is what makes the report possible.
 * The water's volume lives in the sound service's gameplaySounds2 channel, so it is set to full on
 * start and again on disable.
 */
#include "levels/tap/WaterDrum/WaterDrum.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::WaterDrum {

namespace {

using Velmora::Core::AudioSources;

constexpr float kVolumeSeconds = 0.5f;
constexpr float kVolumeStep = 0.1f;      // seconds of each step's own fade
constexpr float kCompleteDelay = 0.5f;
constexpr float kTapeTiltMin = 80.0f;    // degrees
constexpr float kTapeTiltMax = 100.0f;

// The stored service only: the level is also disabled while the engine shuts down, and must not
// make a service object then.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::storedInstance();
    return service ? service->soundManager.get() : nullptr;
}

void SetWaterVolume(float volume, float seconds) {
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds2, volume, seconds);
}

// Full volume stands in when the service or its source is absent, so the tween still has a
// starting value.
float WaterVolume() {
    auto* sound = Sound();
    const engine::AudioSource* source = sound ? sound->GetAudioSource(AudioSources::gameplaySounds2) : nullptr;
    return source ? source->volume : 1.0f;
}

}  // namespace

// ---- a hole ----

void Hole::Describe(engine::Schema<Hole>& s) {
    s.Base<engine::Behaviour>();
    s.Field("waterDrumManager", &Hole::waterDrumManager);
    s.Field("waterParticle", &Hole::waterParticle);
    s.Field("tape", &Hole::tape);
    s.Field("isCovered", &Hole::isCovered);
}

void Hole::OnMouseDown() {
    // Presses are read past the input gate, as designed, but not under the no-network notice.
    if (GameBase::isInternetPanel || isCovered) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Drumslap");
    CoverHole();
}

void Hole::CoverHole() {
    // Set before anything else, so further presses on this hole are ignored and it is counted
    // once.
    isCovered = true;
    if (waterParticle) waterParticle->SetActive(false);
    if (const engine::GameObject* original = tape.get()) {
        // Around 90 degrees with up to 10 either way, so the strips don't all lie alike.
        const float tilt = engine::Random::Range(kTapeTiltMin, kTapeTiltMax);
        // The piece is a child of the hole, so it disappears with it when the manager switches the
        // holes off. It is activated explicitly, which lets the template itself stay inactive.
        if (engine::GameObject* piece = engine::Instantiate(original, transform()->position(),
                                                            engine::math::Euler(engine::Vector3(0.0f, 0.0f, tilt)),
                                                            transform()))
            piece->SetActive(true);
    }
    // Reported last: for the final hole this call deactivates the hole's own object.
    if (WaterDrumManager* manager = waterDrumManager.get()) manager->OnHoleCovered();
}

// ---- the drum ----

void WaterDrumManager::Describe(engine::Schema<WaterDrumManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("holePrefab", &WaterDrumManager::holePrefab);
    s.Field("holeSpawnPoints", &WaterDrumManager::holeSpawnPoints);
    s.Field("coveredHoles", &WaterDrumManager::coveredHoles);
    s.Field("closeHolesObject", &WaterDrumManager::closeHolesObject);
}

void WaterDrumManager::Start() {
    const Hole* original = holePrefab.get();
    if (!original) engine::LogError("{}: WaterDrumManager.holePrefab: missing", gameObject()->name);
    for (size_t i = 0; original && i < holeSpawnPoints.size(); ++i) {
        engine::Transform* point = holeSpawnPoints[i].get();
        if (!point) {
            engine::LogError("{}: WaterDrumManager.holeSpawnPoints[{}]: missing", gameObject()->name, i);
            continue;
        }
        const float turn = rotationAngles[static_cast<size_t>(engine::Random::Range(0, 2))];
        engine::GameObject* copy = engine::Instantiate(original->gameObject(), point->position(),
                                                       engine::math::Euler(engine::Vector3(0.0f, turn, 0.0f)), transform());
        if (!copy) continue;
        // Numbered by spawn point, from 1: point 0 gives "Hole1". A missing point leaves a gap in
        // the numbers.
        copy->name = "Hole" + std::to_string(i + 1);
        copy->SetActive(true);
        if (auto* hole = copy->GetComponent<Hole>()) {
            // Set on the copy, since the link to this manager is what CoverHole reports through.
            hole->waterDrumManager = this;
            spawnedHoles.emplace_back(hole);
        }
    }
    // The channel may still carry a lowered volume, so it is raised before the looping water sound
    // starts.
    SetWaterVolume(1.0f, kVolumeStep);
    if (auto* sound = Sound())
        sound->PlaySound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, "DrumWatering",
                         true);
}

void WaterDrumManager::OnHoleCovered() {
    ++coveredHoles;
    const float total = static_cast<float>(holeSpawnPoints.size());
    // The share of holes still open. With 4 spawn points the volume goes 0.75, 0.5, 0.25, 0; the
    // clamp keeps it in range, and an empty list gives 0 instead of dividing by zero.
    const float v = total > 0.0f ? std::clamp(1.0f - static_cast<float>(coveredHoles) / total, 0.0f, 1.0f) : 0.0f;
    engine::LogInfo("new Volume value from Drum game{}", v);
    // A quick second press finds the last fade still running. It is killed so that two tweens
    // don't pull at one channel, and the new one starts from the volume reached so far.
    volumeTween_.Kill();
    volumeTween_ = engine::tweens::To<float>([] { return WaterVolume(); },
                                             [](float value) { SetWaterVolume(value, kVolumeStep); }, v, kVolumeSeconds)
                       .SetTarget(this);
    // Equality, not "at least", lets the ending below run on one report only.
    if (coveredHoles != static_cast<int>(holeSpawnPoints.size())) return;
    engine::LogInfo("All Holes is Covered");
    // Input and interface are shut off before the delay, so nothing can be pressed during the 0.5
    // s until completion.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    if (closeHolesObject) closeHolesObject->SetActive(true);
    for (const auto& hole : spawnedHoles)
        if (hole) hole->gameObject()->SetActive(false);
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void WaterDrumManager::OnDisable() {
    // Tweens run on while their owner is inactive: this one would lower the volume again after
    // it is put back.
    volumeTween_.Kill();
    // The channel belongs to the sound service and outlasts this level; a volume left at 0.25
    // would carry over to its next user.
    SetWaterVolume(1.0f, kVolumeStep);
}

}  // namespace Velmora::Trickset::WaterDrum
