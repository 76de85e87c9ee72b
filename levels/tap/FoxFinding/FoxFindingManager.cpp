/*
 * Fills the field at the start and ends the level once the fox is found. Start places a sheep at
 * the sheep spots and one fox at a drawn spot, all through Spawn, which copies the template and
 * links the copy back to this manager. The animals then ask CanInteract before they react, and the
 * fox calls CompleteOnce, whose isComplete flag shuts off further taps.
 */
#include "levels/tap/FoxFinding/FoxFindingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumParse.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"
#include "levels/tap/FoxFinding/Animal.h"

namespace Velmora::Trickset::FoxFinding {

namespace {
constexpr float kCompleteDelay = 1.3f;  // seconds
constexpr size_t kSheep = 0, kFox = 1;  // in animalSprites
}  // namespace

void FoxFindingManager::Describe(engine::Schema<FoxFindingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("animalTemplate", &FoxFindingManager::animalTemplate);
    s.Field("animalSprites", &FoxFindingManager::animalSprites);
    s.Field("spawnPoints", &FoxFindingManager::spawnPoints);
    s.Field("foxSpawnPoints", &FoxFindingManager::foxSpawnPoints);
    s.Field("isComplete", &FoxFindingManager::isComplete);
}

bool FoxFindingManager::CanInteract() const { return !isComplete && !Common::InputHeld(); }

void FoxFindingManager::Start() {
    // The check comes before any spawning, so a badly filled scene gets an error and an empty
    // field rather than half a flock.
    if (!animalTemplate || animalSprites.size() <= kFox || foxSpawnPoints.empty()) {
        engine::LogError("{}: FoxFindingManager needs animalTemplate, two animalSprites and a foxSpawnPoints entry; "
                         "no animal is placed",
                         gameObject()->name);
        return;
    }
    // An empty spot is skipped but keeps its index, so the orders of the other sheep do not shift.
    for (size_t i = 0; i < spawnPoints.size(); ++i)
        if (const engine::Transform* at = spawnPoints[i].get())
            if (Animal* sheep = Spawn(*at, animalSprites[kSheep], static_cast<int>(i)))
                if (sheep->animalRenderer) sheep->animalRenderer->flipX = engine::Random::value() > 0.5f;
    const engine::Transform* den =
        foxSpawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(foxSpawnPoints.size())))].get();
    // The count of sheep spots doubles as the fox's mark in Spawn: with 5 spots the sheep pass 0
    // to 4 and the fox passes 5.
    if (den) Spawn(*den, animalSprites[kFox], static_cast<int>(spawnPoints.size()));
}

Animal* FoxFindingManager::Spawn(const engine::Transform& at, const engine::AssetRef<engine::Sprite>& sprite, int order) {
    // The copy takes only the spot's position; its rotation is fixed here.
    engine::GameObject* copy = engine::Instantiate(animalTemplate->gameObject(), at.position(),
                                                   engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
    copy->SetActive(true);
    auto* animal = copy->GetComponent<Animal>();
    if (!animal) return nullptr;
    // HandleTap ignores an animal without this link, so a copy reacts to taps only from here on.
    animal->foxFindingManager = engine::Ref<FoxFindingManager>(this);
    if (engine::SpriteRenderer* look = animal->animalRenderer.get()) {
        const int templateOrder = animalTemplate->animalRenderer ? animalTemplate->animalRenderer->sortingOrder : 0;
        look->sprite = sprite;
        // The sheep stack from the template's order; the fox takes the count of sheep spots.
        look->sortingOrder = order == static_cast<int>(spawnPoints.size()) ? order : templateOrder + order;
    }
    // The sprite's name decides the type: "Fox" gives AnimalType::Fox, and with it the right clip
    // and the completion.
    const std::string name = sprite ? sprite->name : std::string();
    if (!engine::TryParseEnum(name, animal->animalType))
        engine::LogError("{}: the sprite '{}' names no animal", gameObject()->name, name);
    return animal;
}

void FoxFindingManager::CompleteOnce() {
    // A second call would schedule the level's completion twice.
    if (isComplete) return;
    isComplete = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::FoxFinding
