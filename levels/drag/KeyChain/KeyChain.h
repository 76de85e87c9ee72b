#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/SortingGroup.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::KeyChain {

/// Clip names of the level.
TRICKSET_ENUM(SFX, Rings, RingClick, Ring)

TRICKSET_ENUM(KeyChainType, Orange = 0, Mustard = 1, Yellow = 2, Green = 3, Cyan = 4, LightBlue = 5, Purple = 6,
              LightPink = 7, DarkPink = 8, Red = 9)

/// A key chain with its charm: dropped within 3 of its strip it jumps to its own hook, rings and
/// hangs 0.9 below it; dropped elsewhere it stays and tips back to its spawn tilt.
class KeyChain : public SpawnedPiece {
public:
    KeyChain()
        : SpawnedPiece({.radius = 3.0f, .pickUpright = true, .pickOrder = 7, .pickClip = "RingClick",
                        .removeBody = true, .placeClip = "Ring", .placeClipAfterMove = true, .logPlaced = true}) {}

    /// Parsed from the sprite's name at spawn.
    KeyChainType keyChainType = KeyChainType::Orange;
    /// The charm.
    engine::Ref<engine::SpriteRenderer> keyChainItemRenderer;
    /// Orders chain and charm together.
    engine::Ref<engine::SortingGroup> sortingGroup;
    /// The strip whose position the release is measured against.
    engine::Ref<engine::Transform> parentStrip;

    /// The strip, not the hook.
    engine::Vector3 ReferencePoint() const override;
    /// The strip too.
    engine::GameObject* Place() const override;
    void SetOrder(int order) override;

    static void Describe(engine::Schema<KeyChain>& s);

protected:
    void Miss() override;
    void Settle() override;
};

/// One key chain per sprite with its charm and hook; the first five hang on the first strip,
/// the rest on the second; the chains jingle one second after the start.
class KeyChainManager : public ToolPickSpawn<KeyChain> {
public:
    KeyChainManager() : ToolPickSpawn({.spreadX = 2.5f, .tilt = true}) {}
    /// Entry i is key chain i's charm.
    std::vector<engine::AssetRef<engine::Sprite>> keyChainItems;
    /// The two strips.
    std::vector<engine::Ref<engine::Transform>> strips;

    /// The spawn (when the manager starts).
    void SpawnedKeyChain() { Spawn(); }
    bool IsAllKeyChainsPlaced() const { return IsAllPlaced(); }

    static void Describe(engine::Schema<KeyChainManager>& s);

protected:
    /// Also as far as the charms and the strips reach.
    int SpawnCount() const override;
    void Prepare(SpawnedPiece& piece, int index) override;
};

/// Picks the key chain under the pointer; the interface test gates the frame.
class KeyChainDragManager : public ToolPickDrag<KeyChain> {
public:
    KeyChainDragManager() : ToolPickDrag({.interfaceTest = true}) {}
    static void Describe(engine::Schema<KeyChainDragManager>& s) {
        Fields<KeyChainDragManager>("currentKeyChain").Declare(s, "layerMask _dragOffset _currentKeyChain");
    }
};

}  // namespace Velmora::Trickset::KeyChain
