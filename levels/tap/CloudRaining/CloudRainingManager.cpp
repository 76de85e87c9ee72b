/*
 * Combines the progress of the clouds into the water's height and decides when the level is won.
 * Start reports gaps in the scene data, places the water, starts the boat's bob and hands each
 * cloud a reference back to this manager. Through it the clouds call UpdateWaterLevel as they fade
 * and CheckGameWinCondition when a fade ends. The water's height in turn sets the speed of the
 * bob.
 */
#include "levels/tap/CloudRaining/CloudRainingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/TweenTimeScale.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::CloudRaining {

namespace {

constexpr float kBoatBobY = 3.5f;  // local y the boat bobs up to
constexpr float kBoatBobSeconds = 2.0f;
constexpr float kFullWaterBobSpeed = 2.0f;  // added to the bob's time scale when the water is full
constexpr float kCompleteDelay = 0.8f;      // seconds

}  // namespace

void CloudRainingManager::Describe(engine::Schema<CloudRainingManager>& s) {
    using C = CloudRainingManager;
    s.Base<engine::Behaviour>();
    s.Field("water", &C::water);
    s.Field("boat", &C::boat);
    s.Field("clouds", &C::clouds);
    s.Field("_initialWaterLvl", &C::_initialWaterLvl);
    s.Field("_targetWaterLvl", &C::_targetWaterLvl);
    s.Field("_totalWaterRange", &C::_totalWaterRange);
}

void CloudRainingManager::Start() {
    int missing = 0;
    for (const auto& cloud : clouds) missing += cloud ? 0 : 1;
    if (clouds.empty() || missing > 0)
        engine::LogError("CloudRainingManager on '{}': clouds holds {} clouds and {} empty entries; the level cannot complete",
                         gameObject()->name, clouds.size() - static_cast<size_t>(missing), missing);
    if (!water) engine::LogError("CloudRainingManager on '{}': water is not set", gameObject()->name);
    // Worked out afresh from the two levels, so a range stored in the scene data has no effect.
    _totalWaterRange = _targetWaterLvl - _initialWaterLvl;
    if (water) water->transform()->SetPosition(engine::Vector3(0.0f, _initialWaterLvl, 0.0f));
    for (const auto& cloud : clouds)
        if (cloud) cloud->manager = this;
    if (boat)
        boatFloatTween = engine::tweens::LocalMoveY(boat->transform(), kBoatBobY, kBoatBobSeconds)
                             .SetEase(engine::Ease::InOutSine)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetLink(gameObject());
}

void CloudRainingManager::UpdateWaterLevel() {
    if (clouds.empty()) return;
    float sum = 0.0f;
    for (const auto& cloud : clouds)
        if (cloud) sum += cloud->GetProgress();
    // Empty entries count as clouds with no progress: one cloud at 0.5 beside an empty entry gives
    // a mean of 0.25.
    const float mean = sum / static_cast<float>(clouds.size());
    // The target may lie below the starting level, and clamp needs its bounds in order.
    const float low = std::min(_initialWaterLvl, _targetWaterLvl);
    const float high = std::max(_initialWaterLvl, _targetWaterLvl);
    // For a start of -4 and a target of -1, a mean of 0.5 puts the water at -4 + 0.5 * 3 = -2.5.
    const float y = std::clamp(_initialWaterLvl + mean * _totalWaterRange, low, high);
    if (water) {
        engine::Vector3 at = water->transform()->position();
        at.y = y;
        water->transform()->SetPosition(at);
    }
    const float range = _targetWaterLvl - _initialWaterLvl;
    // Equal levels would divide by zero, so the boat then keeps its normal speed.
    const float t = range != 0.0f ? std::clamp((y - _initialWaterLvl) / range, 0.0f, 1.0f) : 0.0f;
    // Changes the speed of the running bob instead of building a new one, so the boat does not
    // jump. The scale goes from 1 with the water at its start to 3 when it is full.
    engine::tweens::SetTimeScale(boatFloatTween, 1.0f + kFullWaterBobSpeed * t);
}

void CloudRainingManager::CheckGameWinCondition() {
    // won_ keeps a later call from scheduling the completion a second time.
    if (won_ || clouds.empty()) return;
    // One unfinished cloud or empty entry is enough to hold back the win.
    for (const auto& cloud : clouds)
        if (!cloud || !cloud->isCompleted) return;
    won_ = true;
    engine::LogInfo("GAME COMPLETED!");
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::CloudRaining
