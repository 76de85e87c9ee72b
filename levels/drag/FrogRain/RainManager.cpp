/*
 * Makes rain from a fixed set of drops that are switched on and off instead of being created and
 * destroyed. Start works out the view bounds and the velocity, builds the pool from them, then
 * starts SpawnLoop, which puts one idle drop at the top per interval. From there each drop moves
 * itself and switches itself off below the view or on a leaf. A drop's active flag is the only
 * record of whether it is free.
 */
#include "levels/drag/FrogRain/RainManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/drag/FrogRain/FrogRainLeaf.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::FrogRain {

namespace {
constexpr float kMargin = 1.0f;  // world units beyond the view
const engine::Vector2 kDropSize{0.07f, 0.25f};
}  // namespace

void RainDrop::Recycle() { gameObject()->SetActive(false); }

void RainDrop::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position() + engine::Vector3(velocity * engine::Time::deltaTime(), 0.0f);
    // The drop is moved here and not by physics; its body is kinematic and serves the trigger
    // contact.
    t->SetPosition(p);
    if (p.y < recycleY) Recycle();
}

void RainDrop::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->GetComponentInParent<FrogRainLeaf>(true)) Recycle();
}

void RainDrop::Describe(engine::Schema<RainDrop>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &RainDrop::manager);
    s.Field("velocity", &RainDrop::velocity);
    s.Field("recycleY", &RainDrop::recycleY);
}

// An angle of 0 falls straight down. The defaults, 9 units per second at 20 degrees, give about
// (3.08, -8.46).
engine::Vector2 RainManager::BuildVelocity() const {
    const float a = fallAngleDeg * 3.14159265f / 180.0f;
    return dropSpeed * engine::Vector2(std::sin(a), -std::cos(a));
}

void RainManager::Start() {
    gameCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    if (dropTemplate) dropTemplate->SetEnabled(false);
    // The bounds and velocity must be set before BuildPool, since each drop takes its own copy of
    // velocity and recycleY there; changing the manager's values later does not reach drops
    // already made.
    SetupBounds();
    velocity = BuildVelocity();
    BuildPool();
    spawnRoutine = StartCoroutine(SpawnLoop());
}

// A camera at the origin with orthographicSize 5 and aspect 0.5 gives x from -3.5 to 3.5, spawnY
// 5.6 and recycleY -6. Without a camera, a 10 by 10 view around the origin is assumed.
void RainManager::SetupBounds() {
    const engine::Camera* cam = gameCamera.get();
    const float h = cam ? cam->orthographicSize : 5.0f;
    const float w = cam ? h * cam->aspect() : h;
    const engine::Vector3 c = cam ? cam->transform()->position() : engine::Vector3(0.0f);
    recycleY = c.y - h - kMargin;
    spawnMinX = c.x - w - kMargin;
    spawnMaxX = c.x + w + kMargin;
    spawnY = c.y + h + spawnTopOffset;
    if (useCustomSpawnArea) {
        spawnMinX = spawnAreaMinX;
        spawnMaxX = spawnAreaMaxX;
        // A top of 0 means "not set" and keeps the height worked out from the view. recycleY
        // follows the view even with a custom area.
        if (spawnAreaTopY != 0.0f) spawnY = spawnAreaTopY;
    }
}

void RainManager::BuildPool() {
    // With the default speed, angle and interval, a fall from 5.6 to -6 takes about 1.4 s, so some
    // 20 drops are in the air at once and 35 leave a reserve. A longer fall or shorter interval
    // needs a larger pool.
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Drop", transform());
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        if (const engine::SpriteRenderer* t = dropTemplate.get()) {
            r->sprite = t->sprite;
            r->color = t->color;
            r->sortingLayerName = t->sortingLayerName;
            r->sortingOrder = t->sortingOrder;
            go->transform()->SetLocalScale(t->transform()->localScale());
            go->SetLayer(t->gameObject()->layer());
        }
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetGravityScale(0.0f);
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
        auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize(kDropSize);
        capsule->SetIsTrigger(true);
        auto* drop = go->AddComponent<RainDrop>();
        drop->manager = this;
        drop->velocity = velocity;
        drop->recycleY = recycleY;
        // Drops start switched off, which is what marks them as free for Spawn.
        go->SetActive(false);
        pool.emplace_back(drop);
    }
}

// When every drop is in flight nothing happens, and that turn is simply skipped; the pool never
// grows.
void RainManager::Spawn() {
    for (const auto& drop : pool) {
        if (!drop || drop->gameObject()->activeSelf()) continue;
        // Placed before it is activated, so it doesn't reappear where it was last recycled.
        drop->transform()->SetPosition(engine::Vector3(engine::Random::Range(spawnMinX, spawnMaxX), spawnY, 0.0f));
        drop->gameObject()->SetActive(true);
        return;
    }
}

engine::Routine RainManager::SpawnLoop() {
    while (!isStopped) {
        // Spawns before waiting, so the first drop falls at once.
        Spawn();
        co_await engine::WaitForSeconds(spawnInterval);
    }
}

void RainManager::StopRain() {
    if (isStopped) return;
    // Set before the drops are cleared and never reset here, so a second call, such as the one
    // from OnDestroy, returns at once.
    isStopped = true;
    StopCoroutine(spawnRoutine);
    for (const auto& drop : pool)
        if (drop && drop->gameObject()->activeSelf()) drop->Recycle();
}

void RainManager::OnDestroy() { StopRain(); }

void RainManager::Describe(engine::Schema<RainManager>& s) {
    using M = RainManager;
    s.Base<engine::Behaviour>();
    s.Field("dropTemplate", &M::dropTemplate);
    s.Field("poolSize", &M::poolSize);
    s.Field("spawnInterval", &M::spawnInterval);
    s.Field("dropSpeed", &M::dropSpeed);
    s.Field("spawnTopOffset", &M::spawnTopOffset);
    s.Field("fallAngleDeg", &M::fallAngleDeg);
    s.Field("useCustomSpawnArea", &M::useCustomSpawnArea);
    s.Field("spawnAreaMinX", &M::spawnAreaMinX);
    s.Field("spawnAreaMaxX", &M::spawnAreaMaxX);
    s.Field("spawnAreaTopY", &M::spawnAreaTopY);
    s.Field("gameCamera", &M::gameCamera);
    // Start recomputes velocity and the four bounds below, so values given to them in scene data
    // do not last.
    s.Field("velocity", &M::velocity);
    s.Field("spawnMinX", &M::spawnMinX);
    s.Field("spawnMaxX", &M::spawnMaxX);
    s.Field("spawnY", &M::spawnY);
    s.Field("recycleY", &M::recycleY);
    s.Field("isStopped", &M::isStopped);
}

}  // namespace Velmora::Trickset::FrogRain
