#include "levels/selfdrag/TrashRemover/TrashRemoverManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/FitBoxCollider.h"
#include "engine/tween/Tweens.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::TrashRemover {

using SelfDrag::Channel;

namespace {
constexpr float kDragStart = 0.2f;      // world units a press must travel to count as a drag
constexpr float kThrowDistance = 30.0f; // world units along the camera's line
constexpr float kThrowSeconds = 0.5f;
constexpr float kScaleBackSeconds = 0.25f;
}  // namespace

// ---- piece ----

void Trash::Awake() {
    SelfDragItem::Awake();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void Trash::Pressed() {
    hasDragged = false;
    startDragPosition = transform()->position();
}

void Trash::Dragged() {
    if (glm::distance(transform()->position(), startDragPosition) > kDragStart) hasDragged = true;
}

void Trash::Released() {
    Own(engine::tweens::Scale(transform(), startScale, kScaleBackSeconds)).SetEase(engine::Ease::Linear);
    const engine::Camera* camera = SelfDrag::MainCamera();
    if (hasDragged && camera &&
        glm::distance(transform()->position(), camera->transform()->position()) > throwThreshold)
        Throw();
    SetOrder(startSortingOrder);
}

void Trash::Throw() {
    if (thrown_) return;
    thrown_ = true;
    clickable = false;
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    const engine::Camera* camera = SelfDrag::MainCamera();
    const engine::Vector3 from = camera ? camera->transform()->position() : transform()->position();
    const engine::Vector3 line = transform()->position() - from;
    const float length = glm::length(line);
    const engine::Vector3 dir = length > 0.00001f ? line / length : engine::Vector3(0.0f);
    SelfDrag::PlayClip(Channel::gameplaySounds2, "TrashRemover_trashmove");
    engine::Ref<Trash> self(this);
    Own(engine::tweens::Move(transform(), transform()->position() + kThrowDistance * dir, kThrowSeconds))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            Trash* piece = self.get();
            if (!piece) return;
            if (TrashRemoverManager* manager = piece->trashRemoverManager.get()) manager->TrashRemoved(piece);
            engine::Destroy(piece->gameObject());
        });
}

void Trash::Describe(engine::Schema<Trash>& s) {
    Fields<Trash>()
        .Field("trashRemoverManager", &Trash::trashRemoverManager)
        .Field("trashRenderer", &Trash::renderer)
        .Field("boxCollider2D", &Trash::boxCollider2D)
        .Field("throwThreshold", &Trash::throwThreshold)
        .Field("startDragPosition", &Trash::startDragPosition)
        .Field("hasDragged", &Trash::hasDragged)
        .Declare(s, "trashRemoverManager trashRenderer boxCollider2D originalScale offset isDragging throwThreshold "
                    "startDragPosition hasDragged originalSortingOrder");
}

// ---- manager ----

void TrashRemoverManager::Start() {
    if (!trashTemplate) {
        engine::LogError("{}: TrashRemoverManager.trashTemplate is missing", gameObject()->name);
        return;
    }
    size_t n = trashSpawnPoints.size();
    if (trashSprites.size() != n) {
        engine::LogError("{}: TrashRemoverManager.trashSprites has {} pictures for {} spawn points; only {} pieces "
                         "are made", gameObject()->name, trashSprites.size(), n, std::min(n, trashSprites.size()));
        n = std::min(n, trashSprites.size());
    }
    for (size_t i = 0; i < n; ++i) {
        engine::Transform* at = trashSpawnPoints[i].get();
        if (!at) {
            engine::LogError("{}: TrashRemoverManager.trashSpawnPoints[{}] is missing", gameObject()->name, i);
            continue;
        }
        // Later pieces lie nearer the camera, so they take the press first.
        const engine::Vector3 p(at->position().x, at->position().y, static_cast<float>(n - i));
        engine::GameObject* copy =
            engine::Instantiate(trashTemplate->gameObject(), p, engine::Quaternion(1, 0, 0, 0), transform());
        auto* piece = copy ? copy->GetComponent<Trash>() : nullptr;
        if (!piece) continue;
        if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) {
            r->sprite = trashSprites[i];
            r->sortingOrder = static_cast<int>(i) + 1;
        }
        engine::AddBoxColliderFittedToChildren(copy);
        piece->trashRemoverManager = this;
        copy->SetActive(true);
        spawnedTrashes.emplace_back(piece);
    }
}

void TrashRemoverManager::TrashRemoved(Trash* piece) {
    std::erase_if(spawnedTrashes, [piece](const engine::Ref<Trash>& t) { return !t || t.get() == piece; });
    RingCheck();
}

void TrashRemoverManager::RingCheck() {
    if (!spawnedTrashes.empty() || ringPending_) return;
    ringPending_ = true;
    engine::Ref<TrashRemoverManager> self(this);
    // Tied to the level: leaving first lights nothing and completes nothing.
    SelfDrag::After(this, kRingSeconds, [self] {
        TrashRemoverManager* m = self.get();
        if (!m) return;
        if (m->ringGlow) m->ringGlow->gameObject()->SetActive(true);
        SelfDrag::PlayClip(Channel::gameplaySounds, "TrashRemover_diamondfound");
        m->ringShown_ = true;
        SelfDrag::Complete(m, kCompleteSeconds);
    });
}

std::optional<SelfDragMove> TrashRemoverManager::NextMove() {
    // The piece on top of the heap: spawned last.
    for (auto it = spawnedTrashes.rbegin(); it != spawnedTrashes.rend(); ++it) {
        Trash* piece = it->get();
        if (!piece || piece->Thrown()) continue;
        const engine::Vector3 at = piece->transform()->position();
        const engine::Vector3 away = at.x < 0.0f ? engine::Vector3(-2.5f, 0.0f, 0.0f) : engine::Vector3(2.5f, 0.0f, 0.0f);
        return SelfDragMove::DragTo(piece->gameObject(), at + away, 0.25f);
    }
    return std::nullopt;
}

void TrashRemoverManager::Describe(engine::Schema<TrashRemoverManager>& s) {
    s.Field("trashTemplate", &TrashRemoverManager::trashTemplate);
    s.Field("trashSprites", &TrashRemoverManager::trashSprites);
    s.Field("trashSpawnPoints", &TrashRemoverManager::trashSpawnPoints);
    s.Field("spawnedTrashes", &TrashRemoverManager::spawnedTrashes);
    s.Field("ringGlow", &TrashRemoverManager::ringGlow);
}

}  // namespace Velmora::Trickset::TrashRemover
