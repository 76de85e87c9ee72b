/*
 * Adds the cat-specific steps to the shared spawn and drag templates. Picked stores the body's
 * gravity and kinematic state and makes it weightless and kinematic; DropTool puts them back
 * before the base release runs. In between, ConstrainToBoundary keeps the held collider's box
 * between the walls, using the limits CalculateBoundaryLimits read at Start. The stored values
 * belong to one held cat at a time.
 */
#include "levels/drag/CatPuzzle/Cat.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::CatPuzzle {

using engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.1f;
constexpr float kSwellScale = 1.15f;
constexpr int kPlacedOrder = 2;
// Lies between a placed cat (2) and a held one (5, the pickOrder), so a missed cat draws over the
// finished outlines but under the next one lifted.
constexpr int kMissOrder = 4;
}  // namespace

void Cat::Start() {
    SpawnedPiece::Start();
    // Continuous detection keeps a fast-falling cat from passing through a thin collider between
    // two physics steps.
    if (engine::Rigidbody2D* body = rb.get()) body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
}

void Cat::Settle() {
    engine::tweens::Rotate(T(), Vector3(0.0f), kTurnSeconds).SetEase(engine::Ease::Linear);
    SwellIntoPlace(kSwellScale, kPlacedOrder);
}

void Cat::Miss() { SetOrder(kMissOrder); }

void Cat::Describe(engine::Schema<Cat>& s) {
    using C = Cat;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("catType", &C::catType);
    s.Field("catRenderer", &C::pieceRenderer);
    s.Field("rb", &C::rb);
    s.Field("isClickable", &C::isClickable);
    s.Field("finalPosition", &C::finalPoint);
    s.Field("isPlaced", &C::isPlaced);
}

void CatPuzzleManager::Prepare(SpawnedPiece& piece, int index) {
    auto& cat = static_cast<Cat&>(piece);
    // The index must be valid for sprites; an empty entry there leaves catType as it stands.
    if (const engine::Sprite* s = sprites[static_cast<size_t>(index)].get())
        TakeTypeFromName(cat.gameObject(), s->name, cat.catType);
}

void CatPuzzleManager::Describe(engine::Schema<CatPuzzleManager>& s) {
    using C = CatPuzzleManager;
    s.Base<engine::Behaviour>();
    s.Field("catTemplate", &C::pieceTemplate);
    s.Field("catSprites", &C::sprites);
    s.Field("catFinalPoints", &C::goalPoints);
    s.Field("spawnedCat", &C::spawned);
    s.Method("SpawnCat", &C::SpawnCat);
    s.Method("GameComplete", &C::GameComplete);
}

void CatDragManager::CalculateBoundaryLimits() {
    // An axis is read only when both of its walls are set; otherwise its limits keep their earlier
    // values. The left wall's right edge is the low limit, the right wall's left edge the high
    // one.
    if (leftBoundary && rightBoundary) {
        _minX = leftBoundary->bounds().max().x;
        _maxX = rightBoundary->bounds().min().x;
    }
    if (bottomBoundary && topBoundary) {
        _minY = bottomBoundary->bounds().max().y;
        _maxY = topBoundary->bounds().min().y;
    }
}

Vector3 CatDragManager::ConstrainToBoundary(Vector3 p) const {
    const engine::Collider2D* collider = _catCollider.get();
    // Without a held collider there is no size to keep inside, so the position passes unchanged.
    if (!collider) return p;
    const Vector3 e = collider->bounds().extents;
    const auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    // Extents are half sizes, so p stands for the middle of the box. With walls at -3 and 3, a
    // half width of 0.5 and a padding of 0.05, x stays between -2.45 and 2.45.
    p.x = clamp(p.x, _minX + e.x + boundaryPadding, _maxX - e.x - boundaryPadding);
    p.y = clamp(p.y, _minY + e.y + boundaryPadding, _maxY - e.y - boundaryPadding);
    return p;
}

bool CatDragManager::CanPick(ToolPickPiece& piece) const {
    return piece.isClickable && static_cast<Cat&>(piece).rb;
}

void CatDragManager::Picked(ToolPickPiece& piece, engine::Collider2D* hit) {
    _catCollider = engine::Ref<engine::Collider2D>(hit);
    engine::Rigidbody2D* body = static_cast<Cat&>(piece).rb.get();
    if (!body) return;
    // Both values must be read before the lines below overwrite them; DropTool has no other source
    // for them.
    _storedGravity = body->gravityScale();
    _wasKinematic = body->bodyType() == engine::RigidbodyType2D::Kinematic;
    body->SetGravityScale(0.0f);
    body->SetVelocity(engine::Vector2(0.0f));
    body->SetAngularVelocity(0.0f);  // a held cat does not keep turning past the walls
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void CatDragManager::DragTool() {
    const auto* cat = static_cast<const Cat*>(held.get());
    // A held cat that has lost its body stays where it is.
    if (cat && cat->rb) ToolPickDragManager::DragTool();
}

void CatDragManager::DropTool() {
    auto* cat = static_cast<Cat*>(held.get());
    if (!cat) return;
    // A cat already placed skips this, so its locked position is not clamped and its body is not
    // woken.
    if (engine::Rigidbody2D* body = cat->rb.get(); body && !cat->isPlaced) {
        // Only kinematic or not was remembered, so every other body type comes back as dynamic.
        body->SetBodyType(_wasKinematic ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(_storedGravity);
        cat->transform()->SetPosition(ConstrainToBoundary(cat->transform()->position()));
    }
    ToolPickDragManager::DropTool();
    // Let go last, since the clamping above needs the collider's bounds.
    _catCollider.reset();
}

void CatDragManager::Describe(engine::Schema<CatDragManager>& s) {
    using C = CatDragManager;
    Fields<C>("currentCat")
        .Field("boundaryPadding", &C::boundaryPadding)
        .Field("leftBoundary", &C::leftBoundary)
        .Field("rightBoundary", &C::rightBoundary)
        .Field("topBoundary", &C::topBoundary)
        .Field("bottomBoundary", &C::bottomBoundary)
        .Field("storedGravity", &C::_storedGravity)
        .Field("wasKinematic", &C::_wasKinematic)
        .Field("catCollider", &C::_catCollider)
        .Field("minX", &C::_minX)
        .Field("maxX", &C::_maxX)
        .Field("minY", &C::_minY)
        .Field("maxY", &C::_maxY)
        .Declare(s, "layerMask boundaryPadding leftBoundary rightBoundary topBoundary bottomBoundary _dragOffset "
                    "_currentCat _storedGravity _wasKinematic _catCollider _minX _maxX _minY _maxY");
}

}  // namespace Velmora::Trickset::CatPuzzle
