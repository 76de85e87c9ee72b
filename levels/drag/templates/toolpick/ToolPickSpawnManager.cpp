/*
 * Builds the pieces of a tool-pick level from one template and ends the level once they are all
 * placed. On start the derived class's Spawn asks SpawnCount how many to make, and each copy goes
 * through MakeCopy and then SetUp, which wakes it as its last step. From then on control comes
 * from the pieces: they call GameComplete when they settle, and IsAllPlaced decides whether that
 * ends the level. SetUp and BringToFront share frontZ_, the lowest z handed out so far, which
 * keeps the pile's order.
 */
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kTiltDegrees = 50.0f;
// Each copy lies a little nearer the camera than the one before, so the pick ray (which orders
// equal hits by z) takes the piece drawn on top of a pile.
constexpr float kLayerStep = 0.001f;
}  // namespace

std::vector<SpawnedPiece*> ToolPickSpawnManager::LoosePieces() const {
    std::vector<SpawnedPiece*> out;
    for (SpawnedPiece* p : Pieces()) {
        // The lookup goes by the base class, so a collider that came with the template counts as
        // well as one added in SetUp.
        const auto* collider = p->GetComponent<engine::Collider2D>();
        if (p->gameObject()->activeInHierarchy() && p->isClickable && !p->isPlaced && collider && collider->enabled())
            out.push_back(p);
    }
    return out;
}

bool ToolPickSpawnManager::IsAllPlaced() const {
    const std::vector<SpawnedPiece*> pieces = Pieces();
    // A piece that no longer exists is left out of Pieces(), so it does not hold up the
    // completion.
    return std::all_of(pieces.begin(), pieces.end(), [](const SpawnedPiece* p) { return p->isPlaced; });
}

void ToolPickSpawnManager::GameComplete() {
    if (completionRequested_ || !IsAllPlaced()) return;
    // Set before the event goes out, so a further call, even one made from a handler, stops at the
    // test above.
    completionRequested_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, CompletionDelay());
}

void ToolPickSpawnManager::DataError(const std::string& field, const std::string& what) const {
    const GameObject* root = gameObject();
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    // typeid(*this) gives the run-time type, so the log names the level's own derived manager and
    // not this base class.
    engine::LogError("{}: {} on '{}': {}: {}", root->name, engine::ComponentRegistry::Of(typeid(*this)).name, gameObject()->name, field, what);
}

int ToolPickSpawnManager::SpawnCount() const {
    int count = static_cast<int>(sprites.size());
    // Five sprites with three goal points give 3, which keeps the index in SetUp inside both
    // lists. Three sprites with five goal points also give 3, without an error.
    if (options.goals && goalPoints.size() < sprites.size()) {
        DataError("goal points", fmt::format("{} goal points for {} sprites; only {} pieces are made",
                                             goalPoints.size(), sprites.size(), goalPoints.size()));
        count = static_cast<int>(goalPoints.size());
    }
    return count;
}

void ToolPickSpawnManager::BringToFront(SpawnedPiece& piece) {
    engine::Transform* t = piece.transform();
    Vector3 p = t->position();
    // With frontZ_ at -0.003, a piece at z -0.001 goes to -0.004, and the next one brought forward
    // to -0.005.
    frontZ_ = std::min(frontZ_, p.z) - kLayerStep;
    p.z = frontZ_;
    t->SetPosition(p);
}

GameObject* ToolPickSpawnManager::MakeCopy(const GameObject& original) {
    if (options.copy == ToolPickCopy::AtTemplatePosition)
        return engine::Instantiate(&original, original.transform()->position(), engine::Quaternion(1, 0, 0, 0),
                                   transform());
    return engine::Instantiate(&original, transform(), false);
}

void ToolPickSpawnManager::SetUp(SpawnedPiece& piece, int index) {
    engine::Transform* t = piece.transform();
    Vector3 p = t->position();
    p.x += engine::Random::Range(-options.spreadX, options.spreadX);
    p.y += engine::Random::Range(options.spreadYLow, options.spreadYHigh);
    // Index 0 moves by 0.001 and index 2 by 0.003, so later copies lie nearer.
    p.z -= kLayerStep * static_cast<float>(index + 1);
    frontZ_ = std::min(frontZ_, p.z);
    t->SetPosition(p);
    if (options.tilt)
        t->SetEulerAngles(Vector3(0.0f, 0.0f, engine::Random::value() < 0.5f ? -kTiltDegrees : kTiltDegrees));
    if (engine::SpriteRenderer* r = piece.pieceRenderer.get()) r->sprite = sprites[static_cast<size_t>(index)];
    if (options.goals) {
        engine::Transform* goal = goalPoints[static_cast<size_t>(index)].get();
        // A missing entry is only logged: the piece is still made, and its goal fields stay as the
        // template had them.
        if (!goal) DataError("goal points", fmt::format("entry {} is missing", index));
        else if (options.copyGoalPoint) {
            piece.finalPoint = goal->position();
            piece.finalPointPlace = engine::Ref<engine::Transform>(goal);
        }
        else piece.finalPosition = engine::Ref<engine::Transform>(goal);
    }
    // Added after the sprite is assigned, because the new collider takes its shape from it.
    switch (options.collider) {
    case ToolPickCollider::Box: piece.gameObject()->AddComponent<engine::BoxCollider2D>(); break;
    case ToolPickCollider::Polygon: piece.gameObject()->AddComponent<engine::PolygonCollider2D>(); break;
    case ToolPickCollider::None: break;
    }
    piece.manager = engine::Ref<ToolPickSpawnManager>(this);
    Prepare(piece, index);
    piece.gameObject()->SetActive(true);
}

}  // namespace Velmora::Trickset
