#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "levels/drag/AnimalSizes/AnimalEntry.h"

namespace Velmora::Trickset::AnimalSizes {

/// Animals of several sizes standing on each other in one stack: one dragged up or down trades
/// places with each neighbour it passes; the level is won when the largest stands at the bottom
/// and the smallest on top.
class AnimalSizesLevelController : public engine::Behaviour {
public:
    /// The animals; the index is the starting slot.
    std::vector<AnimalEntry> animals;
    /// The stack as a whole (punched at the win).
    engine::Ref<engine::Transform> stackRoot;
    /// World y of the bottom slot's centre, and the gap (world units) between neighbours.
    float bottomY = -3.5f;
    float colliderGap = 0.02f;
    /// Seconds of an animal's glide to its slot height.
    float snapDuration = 0.18f;
    /// World units the held animal is lifted.
    float dragLift = 0.08f;
    int dragSortingOrderBoost = 50;
    /// Seconds handed to the completion request.
    float completeDelay = 0.5f;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    bool isComplete = false;
    /// Index in animals of the held one (-1: none).
    int dragging = -1;
    engine::Vector3 dragOffset{0.0f};
    int baseSortingOrder = 0;

    void PlayGameplaySfx(const std::string& sfxName);
    /// The centre heights (world y) of the slots as the animals stand now.
    std::vector<float> ComputeSlotYs() const;
    float GetSlotY(int slot) const;
    /// Whether every slot holds the animal of its rank (largest at the bottom).
    bool Solved() const;

    static void Describe(engine::Schema<AnimalSizesLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleInput();
    engine::Vector3 MouseToWorld() const;
    int PickAnimalAt(engine::Vector3 world) const;
    float GetHalfHeight(const AnimalEntry* a) const;
    int FindBySlot(int slot, int ignore) const;
    void ReorderAroundDragging();
    void MoveDraggingToSlot(int slot);
    void PlaceAnimalImmediate(AnimalEntry& a, int slot);
    void PlaceAnimalAnimated(AnimalEntry& a, int slot);
    void ApplySortingOrders(int exclude);
    void CheckSolved();
    void TriggerComplete();
    void CheckWinnable() const;
};

}  // namespace Velmora::Trickset::AnimalSizes
