/*
 * Turns a tap into a walk and a finished walk into a torn leaf counted towards completion. Update
 * filters the input; HandleTap picks the leaf and an idle pair, places the pair off screen and
 * starts the walk; the step callback tears the leaf, which reports back through OnLeafTorn.
 * assignedLeaves holds a leaf from tap to step, so two pairs are not sent to it. Start has to link
 * the leaves to this manager first, or their tears go uncounted.
 */
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/tap/DryLeaf/DryLeaf.h"
#include "levels/tap/DryLeaf/WalkingLegs.h"

namespace Velmora::Trickset::DryLeaf {

namespace {

constexpr float kEntryMargin = 1.5f;  // world units beyond the screen edge the legs start at

engine::Camera* Or(engine::Camera* cam) { return cam ? cam : engine::Camera::main(); }

}  // namespace

void DryLeafLevelManager::Describe(engine::Schema<DryLeafLevelManager>& s) {
    using C = DryLeafLevelManager;
    s.Base<engine::Behaviour>();
    s.Field("legsOptions", &C::legsOptions);
    s.Field("leaves", &C::leaves);
    s.Field("leafLayerMask", &C::leafLayerMask);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("leafTearSfxName", &C::leafTearSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("tornLeaves", &C::tornLeaves);
    s.Field("isComplete", &C::isComplete);
}

void DryLeafLevelManager::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    if (leaves.empty())
        for (DryLeaf* leaf : gameObject()->GetComponentsInChildren<DryLeaf>(true)) leaves.emplace_back(leaf);
    // Completion counts the entries: a missing one could never tear, so it is dropped with an error.
    for (size_t i = 0; i < leaves.size(); ++i)
        if (!leaves[i])
            engine::LogError("DryLeaf: {}: leaves[{}] is missing; the level counts only the leaves it has",
                             gameObject()->name, i);
    std::erase_if(leaves, [](const engine::Ref<DryLeaf>& leaf) { return !leaf; });
    if (std::none_of(legsOptions.begin(), legsOptions.end(), [](const auto& legs) { return static_cast<bool>(legs); }))
        engine::LogError("DryLeaf: {}: legsOptions has no legs; no leaf can be stepped on", gameObject()->name);
    for (const auto& leaf : leaves) leaf->manager = this;
}

void DryLeafLevelManager::Update() {
    if (Controller::Gated(isComplete) || !engine::Input::PrimaryPointer().down || Controller::OverInterface()) return;
    HandleTap(GetPointerWorldPosition());
}

engine::Vector3 DryLeafLevelManager::GetPointerWorldPosition() const {
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void DryLeafLevelManager::HandleTap(engine::Vector3 worldPosition) {
    DryLeaf* leaf = Controller::PieceAt<DryLeaf>(engine::Vector2(worldPosition), leafLayerMask);
    if (!leaf || leaf->isTorn || assignedLeaves.contains(leaf)) return;
    std::vector<WalkingLegs*> free;
    for (const auto& legs : legsOptions)
        if (legs && !legs->IsWalking()) free.push_back(legs.get());
    // The tap is dropped, not queued. Nothing has been marked or played yet, so the same leaf can
    // be tapped again later.
    if (free.empty()) return;
    // The draw has to leave out its upper bound: with two free pairs only 0 and 1 are valid
    // indices.
    WalkingLegs* legs = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    const bool travelingRight = engine::Random::value() > 0.5f;
    assignedLeaves.insert(leaf);
    PlayGameplaySfx(leafTearSfxName);
    // Placing comes before WalkThrough, which reads the pair's current position to work out the
    // length of the approach.
    PlaceLegsOffScreen(legs, worldPosition.y, travelingRight);
    // The callback runs when the walk reaches the leaf, so it holds refs and does nothing if
    // either object has gone by then.
    const engine::Ref<DryLeafLevelManager> self(this);
    const engine::Ref<DryLeaf> target(leaf);
    legs->WalkThrough(leaf->transform()->position(), travelingRight, [self, target] {
        if (!self || !target) return;
        self->assignedLeaves.erase(target.get());
        // The leaf's own position serves as the step point, so the pieces scatter around it
        // wherever the tap landed.
        if (!target->isTorn) target->Tear(target->transform()->position());
    });
}

void DryLeafLevelManager::PlaceLegsOffScreen(WalkingLegs* legs, float y, bool travelingRight) const {
    const engine::Camera* cam = Or(gameplayCamera.get());
    const float camX = cam ? cam->transform()->position().x : 0.0f;
    const float half = cam ? cam->orthographicSize * cam->aspect() : 0.0f;
    engine::Transform* t = legs->transform();
    // With the camera at x 0, size 5 and aspect 0.5, half is 2.5: a pair bound right starts at -4,
    // one bound left at 4.
    const float x = travelingRight ? camX - half - kEntryMargin : camX + half + kEntryMargin;
    t->SetPosition(engine::Vector3(x, y, t->position().z));
    legs->gameObject()->SetActive(true);
}

void DryLeafLevelManager::OnLeafTorn(DryLeaf*) {
    if (isComplete) return;
    ++tornLeaves;
    // With three leaves the first two tears return here and the third completes the level.
    if (tornLeaves < static_cast<int>(leaves.size())) return;
    isComplete = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, true);
}

void DryLeafLevelManager::PlayGameplaySfx(const std::string& sfxName) const { Controller::PlayGameplaySfx(sfxName); }

}  // namespace Velmora::Trickset::DryLeaf
