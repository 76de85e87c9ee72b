/*
 * Lets the player scoop clumps of sand and drop them on a target. Update polls the pointer: a
 * press makes a clump from the template, holding moves it, and the release calls OnStopDrag, which
 * starts a settling or a shrinking tween. Each tween reports back at its end, through SandPlaced
 * or OnSandPieceRejected, and both clear `_selectedSandPiece`, which lets the next press scoop
 * again. So one clump at a time is in play, and the number of settled clumps decides the win.
 */
#include "levels/selfdrag/BoyInSand/BoyInSandManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::BoyInSand {

namespace {
using SelfDrag::Channel;
constexpr float kScoopDepth = 10.0f;  // world units in front of the camera
}  // namespace

// ---- clump ----

void SandPiece::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _collider = GetComponent<engine::Collider2D>();
}

void SandPiece::Setup(BoyInSandManager* manager, engine::Vector3 target, engine::AssetRef<engine::Sprite> picture,
                      int order) {
    _boyInSandManager = manager;
    _targetPlace = target;
    // Update moves and drops a clump only while this is set. It opens the drag here, and
    // OnStopDrag closes it.
    _isClickable = true;
    if (_spriteRenderer) {
        // With an empty `sandSprites` no picture arrives and the clump keeps the template's
        // sprite.
        if (picture) _spriteRenderer->sprite = picture;
        _spriteRenderer->sortingOrder = order;
    }
}

void SandPiece::OnStopDrag() {
    if (!_isClickable || isPlaced) return;
    // The tween callbacks run after this call has returned, so they hold a reference they can test
    // for null instead of a bare `this`.
    engine::Ref<SandPiece> self(this);
    // The distance counts z as well, and Update keeps a held clump at z = 0. For a target at z =
    // 0, a drop 6 units to the side and 8 below is 10 away and settles; one exactly 12 away is
    // rejected.
    if (glm::distance(transform()->position(), _targetPlace) < _placementThreshold) {
        engine::Log::Info("$ IS Placed");
        // Cleared before the tween starts, so Update no longer drags the clump against its slide
        // and a second release cannot start another tween.
        _isClickable = false;
        // The target is a world point: moved there in world space, wherever the manager sits.
        engine::tweens::Move(transform(), _targetPlace, 0.3f)
            .SetEase(engine::Ease::InOutQuad)
            .SetTarget(this)
            .SetLink(gameObject())
            .OnComplete([self] {
                SandPiece* piece = self.get();
                if (!piece) return;
                piece->isPlaced = true;
                if (piece->_collider) piece->_collider->SetEnabled(false);
                if (piece->dustParticle) piece->dustParticle->Play();
                SelfDrag::PlayClip(Channel::gameplaySounds, "SandMove");
                if (BoyInSandManager* m = piece->_boyInSandManager.get()) {
                    // Takes a new order on landing, above the clumps that settled earlier.
                    // Counting from 2, the first clump is scooped at 3 and lands at 4, the second
                    // is scooped at 5 and lands at 6.
                    if (piece->_spriteRenderer) piece->_spriteRenderer->sortingOrder = m->GetNextSortingOrder();
                    m->SandPlaced(piece);
                }
            });
        return;
    }
    engine::Log::Info("$ IS DesTroyed");
    _isClickable = false;
    engine::tweens::Scale(transform(), 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .SetTarget(this)
        .SetLink(gameObject())
        .OnComplete([self] {
            SandPiece* piece = self.get();
            if (!piece) return;
            if (piece->dustParticle) piece->dustParticle->Play();
            // Frees the selection without raising the count, so a miss costs the player nothing
            // but the time of the shrink.
            if (BoyInSandManager* m = piece->_boyInSandManager.get()) m->OnSandPieceRejected();
            engine::Destroy(piece->gameObject());
        });
}

void SandPiece::Describe(engine::Schema<SandPiece>& s) {
    s.Field("isPlaced", &SandPiece::isPlaced);
    s.Field("_spriteRenderer", &SandPiece::_spriteRenderer);
    s.Field("_boyInSandManager", &SandPiece::_boyInSandManager);
    s.Field("_originalSortingOrder", &SandPiece::_originalSortingOrder);
    s.Field("_initialPosition", &SandPiece::_initialPosition);
    s.Field("_targetPlace", &SandPiece::_targetPlace);
    s.Field("_isClickable", &SandPiece::_isClickable);
    s.Field("dustParticle", &SandPiece::dustParticle);
    s.Method("OnStopDrag", &SandPiece::OnStopDrag);
}

// ---- manager ----

void BoyInSandManager::Start() {
    _mainCamera = SelfDrag::MainCamera();
    // Loops on the second channel, apart from the scoop and settle clips on the first, until
    // SandPlaced stops it at the win.
    SelfDrag::PlayClip(Channel::gameplaySounds2, "SandOceanAtmosphere", true);
    if (!sandPieceTemplate) engine::LogError("{}: BoyInSandManager.sandPieceTemplate is missing", gameObject()->name);
}

SandPiece* BoyInSandManager::CreatePiece(engine::Vector3 at) {
    // Once the goal is reached a press makes nothing, which covers the delay before the level
    // ends. Update takes null as no scoop.
    if (_sandPlacedCount >= _maxSandPieces || !sandPieceTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(sandPieceTemplate->gameObject(), at, engine::Quaternion(1, 0, 0, 0),
                                                   transform());
    auto* piece = copy ? copy->GetComponent<SandPiece>() : nullptr;
    if (!piece) return nullptr;
    copy->SetActive(true);
    engine::AssetRef<engine::Sprite> picture;
    if (!sandSprites.empty())
        picture = sandSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sandSprites.size())))];
    piece->Setup(this, sandTargetPosition, picture, GetNextSortingOrder());
    return piece;
}

void BoyInSandManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    engine::Camera* cam = _mainCamera ? _mainCamera.get() : SelfDrag::MainCamera();
    if (!cam) return;
    const engine::PointerState p = engine::Input::PrimaryPointer();
    // A clump that is still settling or shrinking keeps the selection, so a press during those 0.3
    // or 0.2 seconds is ignored.
    if (p.down && !_selectedSandPiece) {
        const engine::Vector3 at = cam->ScreenToWorldPoint({p.position.x, p.position.y, kScoopDepth});
        if (SandPiece* piece = CreatePiece(at)) {
            _selectedSandPiece = piece;
            _offset = piece->transform()->position() - at;
            if (piece->_isClickable && !piece->isPlaced) SelfDrag::PlayClip(Channel::gameplaySounds, "Sand3");
        }
    }
    // Read after the scoop, so a clump made in this frame is already handled below.
    SandPiece* held = _selectedSandPiece.get();
    // A clump already settling or vanishing is left to its move.
    if (p.held && held && held->_isClickable) {
        // Under an orthographic camera depth does not change x and y, so depth 0 here agrees with
        // kScoopDepth at the press. The z of the result is dropped and the clump is put at 0.
        const engine::Vector3 w = cam->ScreenToWorldPoint({p.position.x, p.position.y, 0.0f});
        held->transform()->SetPosition({w.x + _offset.x, w.y + _offset.y, 0.0f});
    }
    if (p.up && held && held->_isClickable && !held->isPlaced) held->OnStopDrag();
}

void BoyInSandManager::SandPlaced(SandPiece* piece) {
    ++_sandPlacedCount;
    placedSandPiece.emplace_back(piece);
    _selectedSandPiece.reset();
    // With the limit of 5 the first four clumps end here; the fifth stops the atmosphere and
    // completes the level. The 0.5 s below is the figure CompletionSeconds() gives.
    if (_sandPlacedCount < _maxSandPieces) return;
    SelfDrag::StopChannel(Channel::gameplaySounds2);
    SelfDrag::Complete(this, 0.5f);
}

std::optional<SelfDragMove> BoyInSandManager::NextMove() {
    if (_selectedSandPiece || GoalReached()) return std::nullopt;
    // Scoop on the beach below the boy and drop the clump on him.
    return SelfDragMove::DragPoints({-2.5f + static_cast<float>(_sandPlacedCount), -6.0f, 0.0f}, sandTargetPosition, 0.4f);
}

void BoyInSandManager::Describe(engine::Schema<BoyInSandManager>& s) {
    s.Field("sandPieceTemplate", &BoyInSandManager::sandPieceTemplate);
    s.Field("sandTargetPosition", &BoyInSandManager::sandTargetPosition);
    s.Field("sandSprites", &BoyInSandManager::sandSprites);
    s.Method("OnSandPieceRejected", &BoyInSandManager::OnSandPieceRejected);
}

}  // namespace Velmora::Trickset::BoyInSand
