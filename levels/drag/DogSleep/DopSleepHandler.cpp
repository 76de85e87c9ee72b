/*
 * Turns press, hold and release of the pointer into picking, dragging and dropping one bone at a
 * time, and completes the level once the last one locks. activeBone links the phases: TryPickBone
 * sets it, DragActiveBone reads it and ReleaseBone clears it. A release close to the target starts
 * a slide, and the end of that slide, not the release, leads to the completion check. Sounds go
 * through PlayGameplaySfx, with the drag loop on a channel of its own so that stopping it leaves
 * the other clips playing.
 */
#include "levels/drag/DogSleep/DopSleepHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::DogSleep {

using Velmora::Core::AudioSources;

// activeBone is not listed, so it begins at -1 whatever the scene holds.
void DopSleepHandler::Describe(engine::Schema<DopSleepHandler>& s) {
    using H = DopSleepHandler;
    s.Base<engine::Behaviour>();
    s.Field("bones", &H::bones);
    s.Field("snapDuration", &H::snapDuration);
    s.Field("snapEase", &H::snapEase);
    s.Field("dragLoopSfxName", &H::dragLoopSfxName);
    s.Field("placeSfxName", &H::placeSfxName);
    s.Field("completeSfxName", &H::completeSfxName);
    s.Field("completeDelay", &H::completeDelay);
    s.Field("onLevelCompleting", &H::onLevelCompleting);
    s.Field("dragOffsetLocal", &H::dragOffsetLocal);
    s.Field("isLevelComplete", &H::isLevelComplete);
    s.Field("isDragSfxPlaying", &H::isDragSfxPlaying);
}

// Rails are measured here once. A target moved later changes where a bone snaps, since CanSnap
// reads its live position, but not the rail's direction or length.
void DopSleepHandler::Start() {
    for (BoneData& bone : bones) bone.Init();
    Rail::CheckPieces(
        *gameObject(), "DopSleepHandler.bones", bones.size(), [this](size_t i) { return bones[i].boneTf && bones[i].boneCol; },
        [this](size_t i) { return bool(bones[i].targetTf); }, "boneTf or boneCol", "targetTf");
}

engine::Camera* DopSleepHandler::stepCamera() const { return Common::StepCamera(); }

void DopSleepHandler::Update() {
    if (isLevelComplete || Common::InputHeld() || !stepCamera()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // A press goes on to the drag test below in the same frame. The offset taken at the pick keeps
    // the bone from jumping to the pointer.
    if (pointer.down) {
        if (EventsManager::IsPointerOverUI()) return;
        TryPickBone();
    }
    if (pointer.held && activeBone >= 0) DragActiveBone();
    if (pointer.up && activeBone >= 0) ReleaseBone();
}

engine::Vector3 DopSleepHandler::GetMouseWorldPoint() const {
    engine::Camera* camera = stepCamera();
    if (!camera) return engine::Vector3(0.0f);
    // The camera's distance from z = 0 serves as the depth: a camera at z = -10 looking straight
    // ahead gives 10, which puts the point on the plane of play.
    const float depth = std::fabs(camera->transform()->position().z);
    const engine::Vector3 p =
        camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    return engine::Vector3(p.x, p.y, 0.0f);
}

void DopSleepHandler::TryPickBone() {
    const engine::Vector3 world = GetMouseWorldPoint();
    // The earlier bone in the list wins an overlap.
    const auto it = std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.Contains(world); });
    if (it == bones.end()) return;
    activeBone = static_cast<int>(it - bones.begin());
    // The slide must stop before the offset is measured. Left running, it would pull the bone out
    // of the hand and lock it at the end.
    it->StopMotion();
    // A bone at local (1.2, 1.6) grabbed at (1.0, 1.5) gives an offset of (0.2, 0.1), which DragTo
    // adds back to each pointer position.
    dragOffsetLocal = it->boneTf->localPosition() - it->GetLocalMousePoint(world);
    StartDragLoopSfx();
}

void DopSleepHandler::DragActiveBone() {
    BoneData& bone = bones[static_cast<size_t>(activeBone)];
    bone.DragTo(bone.GetLocalMousePoint(GetMouseWorldPoint()), dragOffsetLocal);
}

void DopSleepHandler::ReleaseBone() {
    StopDragLoopSfx();
    BoneData& bone = bones[static_cast<size_t>(activeBone)];
    // Cleared before the snap test, so the drag is over whether or not the bone slides home.
    activeBone = -1;
    if (!bone.CanSnap()) return;
    bone.SnapToTarget(snapDuration, snapEase, [self = engine::Ref<DopSleepHandler>(this)] {
        if (!self) return;
        self->PlayPlaceSfx();
        self->PlayPlacementHaptic();
        self->TryCompleteLevel();
    });
}

void DopSleepHandler::TryCompleteLevel() {
    // The empty test is needed because a list without bones has none unplaced and would count as
    // won.
    if (isLevelComplete || bones.empty()) return;
    if (std::any_of(bones.begin(), bones.end(), [](const BoneData& b) { return !b.IsPlaced(); })) return;
    // Set before the sound and the event, so a call made from a listener returns at once.
    isLevelComplete = true;
    GameBase::isInputDisabled = true;
    PlayCompleteSfx();
    onLevelCompleting.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

bool DopSleepHandler::PlayGameplaySfx(AudioSources source, const std::string& sfxName, bool loop) {
    // True for an empty name and for one made only of blanks.
    if (sfxName.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (!service || !service->soundManager) return false;
    service->soundManager->PlaySound(source, Velmora::Core::SoundManagerConst::gameplaySounds, sfxName, loop);
    // True means the request was sent; it does not tell whether a clip of that name exists.
    return true;
}

void DopSleepHandler::StartDragLoopSfx() {
    if (isDragSfxPlaying) return;
    isDragSfxPlaying = PlayGameplaySfx(AudioSources::gameplaySounds, dragLoopSfxName, true);
}

void DopSleepHandler::StopDragLoopSfx() {
    // The flag is set only when the loop was really requested, so a silent drag does not stop
    // whatever else plays on that channel.
    if (!isDragSfxPlaying || !Velmora::Core::ServiceManager::instance()) return;
    isDragSfxPlaying = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
}

void DopSleepHandler::PlayPlaceSfx() { PlayGameplaySfx(AudioSources::gameplaySounds2, placeSfxName, false); }

void DopSleepHandler::PlayCompleteSfx() { PlayGameplaySfx(AudioSources::gameplaySounds2, completeSfxName, false); }

void DopSleepHandler::PlayPlacementHaptic() { engine::Haptics::Play(engine::HapticType::Medium); }

void DopSleepHandler::OnDisable() {
    StopDragLoopSfx();
    // A slide in flight dies here rather than locking a bone of a level that has gone.
    for (BoneData& bone : bones) bone.StopMotion();
}

std::vector<RailSlide> DopSleepHandler::RemainingSlides() const {
    std::vector<RailSlide> slides;
    for (const BoneData& bone : bones) {
        // A bone still sliding counts as remaining, because isPlaced turns true only when it
        // lands.
        if (bone.isPlaced || !bone.IsReady()) continue;
        const engine::Vector3 way = bone.targetTf->position() - bone.boneTf->position();
        slides.push_back({engine::Ref<engine::GameObject>(bone.boneTf->gameObject()), engine::Vector2(way)});
    }
    return slides;
}

}  // namespace Velmora::Trickset::DogSleep
