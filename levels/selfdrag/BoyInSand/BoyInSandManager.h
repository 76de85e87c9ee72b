#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::BoyInSand {

/// Clip names of the level.
TRICKSET_ENUM(SFX, SandOceanAtmosphere, Sand3, SandMove)

class BoyInSandManager;

/// A clump of sand scooped under the finger: dropped within 12 units of the boy it settles on
/// him (0.3 s) for good, otherwise it shrinks away (0.2 s).
class SandPiece : public engine::Behaviour {
public:
    bool isPlaced = false;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<BoyInSandManager> _boyInSandManager;
    int _originalSortingOrder = 0;
    engine::Vector3 _initialPosition{0.0f};
    /// World units; a drop settles strictly below.
    float _placementThreshold = 12.0f;
    engine::Vector3 _targetPlace{0.0f};
    bool _isClickable = false;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::ParticleSystem> dustParticle;

    void Setup(BoyInSandManager* manager, engine::Vector3 target, engine::AssetRef<engine::Sprite> picture, int order);
    /// Settles on the target or vanishes.
    void OnStopDrag();
    static void Describe(engine::Schema<SandPiece>& s);

protected:
    void Awake() override;
};

/// Polls the pointer: each press on the beach scoops a clump under it; five settled clumps bury
/// the boy and complete the level 0.5 s after the interface hides.
class BoyInSandManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<SandPiece> sandPieceTemplate;
    /// Where clumps settle (world).
    engine::Vector3 sandTargetPosition{0.0f};
    std::vector<engine::AssetRef<engine::Sprite>> sandSprites;
    int _maxSandPieces = 5;
    int _currentSortingOrder = 2;
    int _sandPlacedCount = 0;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<SandPiece>> placedSandPiece;
    engine::Ref<SandPiece> _selectedSandPiece;
    engine::Vector3 _offset{0.0f};

    int GetNextSortingOrder() { return ++_currentSortingOrder; }
    void OnSandPieceRejected() { _selectedSandPiece.reset(); }
    /// A clump has settled: counted, and the fifth buries the boy.
    void SandPlaced(SandPiece* piece);

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override { return _sandPlacedCount >= _maxSandPieces; }
    float CompletionSeconds() const override { return 0.5f; }

    static void Describe(engine::Schema<BoyInSandManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    SandPiece* CreatePiece(engine::Vector3 at);
};

}  // namespace Velmora::Trickset::BoyInSand
