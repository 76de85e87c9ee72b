/*
 * Passes the level from one finished face to the next. Each finished face calls EnableNextMan,
 * which activates the face at counter and moves counter on, or completes the level when none is
 * left.
 */
#include "levels/tap/ArrangingFace/FaceManager.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"

namespace Velmora::Trickset::ArrangingFace {

namespace {

constexpr int kFaces = 3;

}  // namespace

void FaceManager::Describe(engine::Schema<FaceManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("faces", &FaceManager::faces);
    s.Field("counter", &FaceManager::counter);
}

void FaceManager::Awake() {
    int present = 0;
    for (const auto& face : faces) present += face ? 1 : 0;
    if (present < kFaces)
        engine::LogError("FaceManager on '{}': faces holds {} faces, the level needs {} and cannot complete",
                         gameObject()->name, present, kFaces);
}

void FaceManager::EnableNextMan() {
    // Tested before the range check, because 3 is past the end of a three-face list. From counter
    // 1, the first two calls activate faces 1 and 2, and the third completes the level.
    if (counter == kFaces) {
        if (completed_) return;
        completed_ = true;
        EventsManager::onLevelComplete();
        return;
    }
    if (counter < 0 || counter >= static_cast<int>(faces.size()) || !faces[static_cast<size_t>(counter)]) {
        engine::LogError("FaceManager on '{}': faces has no face {}", gameObject()->name, counter);
        return;
    }
    faces[static_cast<size_t>(counter)]->SetActive(true);
    ++counter;
}

}  // namespace Velmora::Trickset::ArrangingFace
