/*
 * Serves two users of a film level: PeelStep runs on the live pointer each frame and reports when
 * the peel sound is due, while PeelMove describes the same drag for the solver. PeelStep keeps its
 * state in the level's own fields, through the references in PeelFields.
 */
#include "levels/rub/templates/moveobject/FilmPeel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PageCurl.h"
#include "levels/common/ChannelState.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::MoveObject {

namespace {
constexpr int kFramesPerPull = 30;  // the solver's finger: a steady peel, not a flick
}

bool PeelStep(const PeelFields& f) {
    using Velmora::Core::AudioSources;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    if (pointer.down && PressPick(Common::StepCamera(), pointer.position, f.componentsLayer)) {
        f.lastMousePosition = screen;
        f.isDragging = true;
    }
    // Nothing here clears isDragging, so the level has to do it on release.
    if (!pointer.held || !f.isDragging) return false;
    const bool moved = RestStep(
        {f.lastMousePosition, f.stationaryTime, f.stationaryThreshold, f.stationaryDuration, AudioSources::gameplaySounds},
        screen);
    // Stored after the rest check, which needs the previous frame's position to compare with.
    f.lastMousePosition = screen;
    return moved && !Common::GameplayChannelPlaying(AudioSources::gameplaySounds);
}

std::optional<Move> PeelMove(const engine::PageCurl* book) {
    // With 3 fronts, papers 0 to 2 still have a film to pull and 3 means none is left.
    if (!book || book->currentPaper() >= static_cast<int>(book->fronts.size())) return std::nullopt;
    engine::Transform* tab = book->transform()->Find("Front/Tab");
    engine::Transform* arrow = book->transform()->Find("Front/Arrow");
    if (!tab || !arrow) return std::nullopt;
    Move m;
    m.tool = tab->gameObject();
    m.over.emplace_back(arrow->gameObject());
    m.framesPerTarget = kFramesPerPull;
    return m;
}

}  // namespace Velmora::Trickset::MoveObject
