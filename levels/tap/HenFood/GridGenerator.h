#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HenFood {

/// The food grid: its size and spacing; cell (0, 0) is where `originRenderer` stands.
class GridGenerator : public engine::Behaviour {
public:
    int rows = 5;
    int columns = 5;
    /// World units between cells.
    float spacing = 1.0f;
    /// Columns `spacingX` and rows `spacingY` apart instead of `spacing` (GenerateGrid only).
    bool isDualSpace = false;
    float spacingX = 1.0f;
    float spacingY = 1.0f;
    /// Copied onto every cell by GenerateGrid.
    engine::Ref<engine::GameObject> grainPrefab;
    /// Its position is cell (0, 0).
    engine::Ref<engine::SpriteRenderer> originRenderer;

    /// Lays a copy of the grain on every cell, below this object; an authoring aid the level
    /// never calls while it plays.
    void GenerateGrid();

    static void Describe(engine::Schema<GridGenerator>& s);
};

}  // namespace Velmora::Trickset::HenFood
