/*
 * Stateless helpers: the caller passes in its own flag, objects and blade, and acts on what comes
 * back. PlaneDistance gives the distance that CrossRadius tests, but its result may be empty and
 * has to be checked first. A value from CrossRadius marks a crossing, which can be answered with
 * TurnBlade. SortingLayerOf reads a layer name that SetSortingLayer can put back later.
 */
#include "levels/rub/scissors/ScissorSteps.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/scissors/ScissorDrag.h"

namespace Velmora::Trickset::Scissors {

namespace {
constexpr float kBladeSeconds = 0.5f;
}  // namespace

std::optional<float> PlaneDistance(const engine::Transform* scissors, const engine::GameObject* spot) {
    if (!scissors || !spot) return std::nullopt;
    const engine::Vector3 a = scissors->position();
    const engine::Vector3 b = spot->transform()->position();
    return glm::distance(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y));
}

// The comparison is strict, so a distance equal to the radius counts as outside. With radius 1 and
// the flag false, distances of 1.0, 0.8, 0.5 and 1.2 in turn give nothing, true, nothing and
// false.
std::optional<bool> CrossRadius(bool& isPlacable, float distance, float radius) {
    if (distance < radius) {
        // The old flag has to be read before it is overwritten, or no crossing would ever be seen.
        const bool crossed = !isPlacable;
        isPlacable = true;
        return crossed ? std::optional<bool>(true) : std::nullopt;
    }
    const bool crossed = isPlacable;
    isPlacable = false;
    return crossed ? std::optional<bool>(false) : std::nullopt;
}

void PlayCuttingLoop(const char* clip) {
    if (Velmora::Core::SoundManager* sound = ServiceSounds())
        sound->PlaySound(Velmora::Core::AudioSources::gameplaySounds, "Sounds/Gameplay/", clip, true);
}

void TurnBlade(engine::Transform* blade, engine::Vector3 worldAngles) {
    if (!blade) return;
    engine::tweens::Kill(blade);
    engine::tweens::Rotate(blade, worldAngles, kBladeSeconds);
}

std::string SortingLayerOf(const engine::GameObject* object) {
    if (!object) return "Default";
    const auto* r = object->GetComponent<engine::Renderer>();
    return r ? r->sortingLayerName : std::string("Default");
}

void SetSortingLayer(engine::GameObject* object, engine::Transform* blade, const std::string& layer) {
    if (object)
        if (auto* r = object->GetComponent<engine::Renderer>()) r->sortingLayerName = layer;
    if (blade)
        if (auto* r = blade->gameObject()->GetComponent<engine::Renderer>()) r->sortingLayerName = layer;
}

}  // namespace Velmora::Trickset::Scissors
