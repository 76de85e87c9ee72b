#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "levels/selfdrag/MoffinEating/Broccoli.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::MoffinEating {

/// Clip names of the level.
TRICKSET_ENUM(SFX, Click, BroccoliMove)

/// Spawns one broccoli per spawn point, each bound to a place drawn at random, and completes
/// (0.5 s after the interface hides) once every piece sits on its place.
class MoffinEatingManager : public engine::Behaviour, public SelfDragLevel {
public:
    /// The piece template.
    engine::Ref<Broccoli> broccoliTemplate;
    /// Where pieces appear.
    std::vector<engine::Ref<engine::Transform>> broccoliSpawnPoints;
    /// The places; at least as many as spawn points.
    std::vector<engine::Ref<engine::Transform>> broccoliPlacedPoints;
    /// The spawned pieces in spawn order.
    std::vector<engine::Ref<Broccoli>> spawnedBroccoliList;

    /// Completes once no spawned piece is still off its place.
    void CheckGameCompletion();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return kEndDelay; }

    static void Describe(engine::Schema<MoffinEatingManager>& s);

protected:
    void Start() override;

private:
    static constexpr float kEndDelay = 0.5f;  // seconds
};

}  // namespace Velmora::Trickset::MoffinEating
