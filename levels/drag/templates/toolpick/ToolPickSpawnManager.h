#pragma once
// The tool-pick family's spawn-and-place manager: one piece per sprite when it starts, each with
// its goal, and the completion once every piece reports that it is placed (see ToolPickPiece.h
// for how a copy is written).
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "levels/drag/templates/toolpick/ToolPickPiece.h"

namespace Velmora::Trickset {

/// How a copy is made from the template.
enum class ToolPickCopy {
    /// A child of the manager with the template's own local placement.
    TemplateLocal,
    /// At the template's world position, no rotation, a child of the manager.
    AtTemplatePosition
};
/// The 2D collider added to each copy, fitted to its sprite.
enum class ToolPickCollider { None, Box, Polygon };

/// A copy's row of the family table for its spawn.
struct ToolPickSpawnOptions {
    ToolPickCopy copy = ToolPickCopy::TemplateLocal;
    /// World x moved by uniform(-spreadX, spreadX); y by uniform(spreadYLow, spreadYHigh).
    float spreadX = 0.0f;
    float spreadYLow = 0.0f, spreadYHigh = 0.0f;
    /// Turned to -50 or +50 degrees, equal chance.
    bool tilt = false;
    ToolPickCollider collider = ToolPickCollider::None;
    /// Goal point i is piece i's goal: as a transform, or (copyGoalPoint) its position at spawn.
    bool goals = true;
    bool copyGoalPoint = false;
};

/// The manager's shared behaviour; a copy derives from ToolPickSpawn<Piece>.
class ToolPickSpawnManager : public engine::Behaviour {
public:
    /// One piece is made per entry, in order.
    std::vector<engine::AssetRef<engine::Sprite>> sprites;
    /// Entry i is piece i's goal (copies with goals).
    std::vector<engine::Ref<engine::Transform>> goalPoints;

    /// The copy's row.
    const ToolPickSpawnOptions options;

    /// The spawned pieces, in spawn order (gone ones left out).
    virtual std::vector<SpawnedPiece*> Pieces() const = 0;
    /// Pieces still to place: active, clickable, not placed, with an enabled collider.
    std::vector<SpawnedPiece*> LoosePieces() const;
    /// Every spawned piece is placed (true with none).
    bool IsAllPlaced() const;
    /// Called by a piece when it has settled: when all are placed, the input gate, the interface
    /// hidden and the completion requested in CompletionDelay() seconds; once per run.
    void GameComplete();
    /// Seconds from the last placement to the completion.
    static constexpr float CompletionDelay() { return 1.0f; }
    /// Puts the piece nearer the camera than every other, so the pick ray takes the piece last
    /// handled where it lies over others (as it is drawn, its miss order being above the pile's).
    void BringToFront(SpawnedPiece& piece);

protected:
    explicit ToolPickSpawnManager(const ToolPickSpawnOptions& row) : options(row) {}
    void Start() override { Spawn(); }
    /// Makes the pieces (the copy's named spawn operation calls it too).
    virtual void Spawn() = 0;
    /// How many pieces the data allows: the sprites, as far as the goal points reach (one error
    /// naming the field when they fall short); a copy with more lists caps it further.
    virtual int SpawnCount() const;
    /// One error naming the level object, this manager and the field.
    void DataError(const std::string& field, const std::string& what) const;
    /// Places a new copy as the row says, gives it sprite i, its goal and collider and the
    /// manager; the copy's Prepare runs before it wakes.
    void SetUp(SpawnedPiece& piece, int index);
    /// The copy's extras for piece i, before it wakes.
    virtual void Prepare(SpawnedPiece& /*piece*/, int /*index*/) {}
    /// The copy of `original` as the row places it (inactive until SetUp wakes it).
    engine::GameObject* MakeCopy(const engine::GameObject& original);

private:
    bool completionRequested_ = false;
    float frontZ_ = std::numeric_limits<float>::max();  // the nearest z any piece has had
};

/// The manager over its piece type.
template <typename Piece>
class ToolPickSpawn : public ToolPickSpawnManager {
public:
    /// Copied once per sprite.
    engine::Ref<Piece> pieceTemplate;
    /// The pieces made at start, in spawn order.
    std::vector<engine::Ref<Piece>> spawned;

    std::vector<SpawnedPiece*> Pieces() const override {
        std::vector<SpawnedPiece*> out;
        for (const auto& p : spawned)
            if (p) out.push_back(p.get());
        return out;
    }

protected:
    explicit ToolPickSpawn(const ToolPickSpawnOptions& row) : ToolPickSpawnManager(row) {}
    void Spawn() override {
        const Piece* original = pieceTemplate.get();
        if (!original) {
            if (!sprites.empty()) DataError("template", "no piece template to copy");
            return;
        }
        const int count = SpawnCount();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy = MakeCopy(*original->gameObject());
            Piece* piece = copy ? copy->GetComponent<Piece>() : nullptr;
            if (!piece) continue;
            SetUp(*piece, i);
            spawned.emplace_back(piece);
        }
    }
};

}  // namespace Velmora::Trickset
