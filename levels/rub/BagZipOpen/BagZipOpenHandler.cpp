/*
 * Lets the player pull zip pullers along their tracks, opening two flap bones with each, and
 * completes the level when every playable zip is done. A press picks a puller and its index, and
 * that index selects the path, angles and bones for the whole drag. While held, the pointer is
 * projected onto the track, and the distance along it drives position, rotation, sound and
 * haptics. BagZipCollision markers set or clear boneDone for the current zip as colliders enter
 * and leave. The release reads that flag: an unfinished zip slides back, and the last finished one
 * ends the level.
 */
#include "levels/rub/BagZipOpen/BagZipOpenHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Path2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/PlayerPrefsManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::BagZipOpen {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kPulseHeight = 0.15f;     // world units of height between pulses
constexpr float kFlapReach = 1.5f;        // the flaps open fully at this many track lengths
constexpr float kBackStep = 0.1f;         // world units between the points of the slide back
constexpr float kBackSeconds = 0.5f;
constexpr float kCompleteDelay = 0.25f;   // seconds
constexpr int kFramesToTheEnd = 40;       // the solver's pull along a track
const char* const kZipper = "Zipper";

engine::Vector3 At(engine::Vector2 p, float z) { return {p.x, p.y, z}; }

}  // namespace

// In both rotation pairs x is the bone's angle at the start of the track, to which SlideBack
// returns it, and y its angle when fully open.
void BoneValues::Describe(engine::Schema<BoneValues>& s) {
    s.Field("boneDone", &BoneValues::boneDone);
    s.Field("bone1", &BoneValues::bone1);
    s.Field("bone2", &BoneValues::bone2);
    s.Field("bon1Rotations", &BoneValues::bon1Rotations);
    s.Field("bon2Rotations", &BoneValues::bon2Rotations);
}

void BagZipOpenHandler::Describe(engine::Schema<BagZipOpenHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("pathofZip", &BagZipOpenHandler::pathofZip);
    s.Field("ZipMetal", &BagZipOpenHandler::ZipMetal);
    s.Field("rotationValues", &BagZipOpenHandler::rotationValues);
    s.Field("previousProgress", &BagZipOpenHandler::previousProgress);
    s.Field("isDragging", &BagZipOpenHandler::isDragging);
    s.Field("componentsLayer", &BagZipOpenHandler::componentsLayer);
    s.Field("stationaryThreshold", &BagZipOpenHandler::stationaryThreshold);
    s.Field("stationaryTime", &BagZipOpenHandler::stationaryTime);
    s.Field("stationaryDuration", &BagZipOpenHandler::stationaryDuration);
    s.Field("movementThreshold", &BagZipOpenHandler::movementThreshold);
    s.Field("currentObject", &BagZipOpenHandler::currentObject);
    s.Field("boneRotateAndMove", &BagZipOpenHandler::boneRotateAndMove);
}

void BagZipOpenHandler::Start() { CheckLists(); }

void BagZipOpenHandler::CheckLists() {
    // The four lists go by zip index: a zip is played only where all of them describe it.
    const size_t lengths[] = {pathofZip.size(), ZipMetal.size(), rotationValues.size(), boneRotateAndMove.size()};
    // Lists of 3, 3, 2 and 3 entries give 2 playable zips, so an index below zipCount_ is valid in
    // all four.
    const size_t shortest = *std::min_element(std::begin(lengths), std::end(lengths));
    if (shortest != *std::max_element(std::begin(lengths), std::end(lengths)))
        engine::LogError("{}: BagZipOpenHandler's zip lists differ in length (pathofZip {}, ZipMetal {}, rotationValues {}, "
                         "boneRotateAndMove {}); only the first {} zips are played",
                         gameObject()->name, lengths[0], lengths[1], lengths[2], lengths[3], shortest);
    zipCount_ = static_cast<int>(shortest);
    for (int i = 0; i < zipCount_; ++i)
        if (!pathofZip[i] || !ZipMetal[i]) {
            engine::LogError("{}: BagZipOpenHandler zip {} has no {}; the zips from it on are not played",
                             gameObject()->name, i, pathofZip[i] ? "ZipMetal" : "pathofZip");
            // zipCount_ is the length of a usable run from index 0, so a gap at zip 1 of 3 leaves
            // just zip 0, even if zip 2 is whole. Later code relies on this and reads the paths
            // and pullers below it without a null test.
            zipCount_ = i;
            break;
        }
}

void BagZipOpenHandler::Update() {
    if (MoveObject::FrameGated()) return;
    MoveObject();
}

// Press, hold and release are separate tests, not alternatives, so one frame can pass through more
// than one of them, in that order.
void BagZipOpenHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    if (pointer.down)
        if (engine::GameObject* hit = MoveObject::PressPick(Common::StepCamera(), pointer.position, componentsLayer)) {
            // Only a puller is taken: anything else on the layer is no selection.
            int index = -1;
            // The loop does not stop at a match, so a puller listed twice is taken under its last
            // index.
            for (int i = 0; i < zipCount_; ++i)
                if (ZipMetal[i].get() == hit) index = i;
            if (index >= 0) {
                selection = hit;
                currentObject = index;
                currentPath = pathofZip[index];
                previousMovePosition = hit->transform()->position();
                lastMousePosition = screen;
                isDragging = true;
                // Ends a slide back still running on this puller, which would otherwise keep
                // moving it against the finger.
                tw::Kill(hit->transform());
            }
        }
    if (pointer.held && isDragging && selection) {
        MoveObject::RestStep({lastMousePosition, stationaryTime, stationaryThreshold, stationaryDuration,
                              AudioSources::gameplaySounds2},
                             screen);
        // Stored after RestStep, which needs the previous point beside the current one. Stored
        // earlier, the two would be equal on each frame.
        lastMousePosition = screen;
        MousePos();
    }
    if (pointer.up && selection) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
        isDragging = false;
        // Runs on each release of a selected puller, finished or not, and itself decides whether
        // the level is over.
        onActivityCompleted();
        if (!boneRotateAndMove[currentObject].boneDone) SlideBack();
        // Cleared last, because SlideBack still reads the selection.
        selection = nullptr;
    }
}

void BagZipOpenHandler::MousePos() {
    engine::Path2D* path = currentPath.get();
    engine::GameObject* puller = selection.get();
    if (!path || !puller || currentObject >= zipCount_) return;
    const engine::Vector3 q = Common::PointerWorld(Common::StepCamera(), engine::Input::PrimaryPointer().position, 0.0f);
    // The pointer is reduced to a distance along the track, so the puller stays on it however far
    // the finger strays.
    const float d = path->ClosestDistance({q.x, q.y});
    engine::Transform* t = puller->transform();
    const engine::Vector3 p = At(path->PointAtDistance(d, engine::PathEnd::Reverse), t->position().z);
    const float length = path->length();
    // A track of zero length counts as not pulled at all, which avoids the division by zero.
    const float along = length > 0.0f ? d / length : 0.0f;
    // Halfway along the track this gives 0.5 / 1.5, a third: a bone going from 0 to 90 degrees
    // stands at 30. At the track's end it is two thirds, or 60 degrees.
    const float open = std::clamp(along / kFlapReach, 0.0f, 1.0f);
    const engine::Vector2 turn = rotationValues[currentObject];
    const engine::Vector3 e = t->eulerAngles();
    // The puller turns by the share of the track itself, without the flaps' longer reach: from 10
    // to 50 degrees, a quarter of the way gives 20.
    t->SetEulerAngles({e.x, e.y, turn.x + std::clamp(along, 0.0f, 1.0f) * (turn.y - turn.x)});
    BoneValues& bones = boneRotateAndMove[currentObject];
    // Each bone is optional; a missing one is skipped and the other still turns.
    for (auto [bone, angles] : {std::pair{bones.bone1.get(), bones.bon1Rotations}, {bones.bone2.get(), bones.bon2Rotations}})
        if (bone) {
            const engine::Vector3 b = bone->localEulerAngles();
            bone->SetLocalEulerAngles({b.x, b.y, angles.x + open * (angles.y - angles.x)});
        }
    // The reference point moves only when the threshold is passed, so slow steps add up until they
    // count. The puller itself is placed on every call, below.
    if (glm::distance(previousMovePosition, p) > movementThreshold) {
        PlayDragSfx();
        CheckAndTriggerHapticFeedback(p.y);
        previousMovePosition = p;
    }
    t->SetPosition(p);
}

void BagZipOpenHandler::PlayDragSfx() {
    // Drag steps come many times a second; starting the clip just on an idle channel keeps it from
    // being cut and restarted at each.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds2))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds2, kZipper);
}

void BagZipOpenHandler::CheckAndTriggerHapticFeedback(float y) {
    // Height is compared with that of the last pulse, in either direction: after a pulse at 1.0
    // the next comes above 1.15 or below 0.85. A level stretch of track gives none.
    if (std::abs(y - previousProgress) <= kPulseHeight) return;
    engine::Haptics::Play(engine::HapticType::Soft);
    previousProgress = y;
}

void BagZipOpenHandler::onActivityCompleted() {
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    // The flag lets the ending run once, however many releases follow. Without the zero test, a
    // bag with no playable zip would pass the loop below and complete at once.
    if (completed_ || zipCount_ == 0) return;
    for (int i = 0; i < zipCount_; ++i)
        if (!boneRotateAndMove[i].boneDone) return;
    completed_ = true;
    engine::LogInfo("Level Completed{}", PlayerPrefsManager::levelPrefs());
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void BagZipOpenHandler::SlideBack() {
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    engine::Path2D* path = currentPath.get();
    engine::GameObject* puller = selection.get();
    if (!path || !puller) return;
    engine::Transform* t = puller->transform();
    std::vector<engine::Vector3> back;
    // Walks from the puller's place toward the start of the track: from 0.35 the points lie at
    // 0.35, 0.25, 0.15 and 0.05. The slide thus follows the track's curve instead of cutting
    // straight across.
    for (float d = path->ClosestDistance({t->position().x, t->position().y}); d >= 0.0f; d -= kBackStep)
        back.push_back(At(path->PointAtDistance(d, engine::PathEnd::Loop), t->position().z));
    // The duration is fixed, so a long way back runs faster than a short one. The bones and the
    // puller's rotation get the same time.
    tw::Path(t, back, kBackSeconds).SetEase(engine::Ease::Linear).SetLink(puller);
    const BoneValues& bones = boneRotateAndMove[currentObject];
    if (bones.bone1) tw::LocalRotate(bones.bone1.get(), {0.0f, 0.0f, bones.bon1Rotations.x}, kBackSeconds).SetLink(gameObject());
    if (bones.bone2) tw::LocalRotate(bones.bone2.get(), {0.0f, 0.0f, bones.bon2Rotations.x}, kBackSeconds).SetLink(gameObject());
    tw::Rotate(t, {0.0f, 0.0f, rotationValues[currentObject].x}, kBackSeconds).SetLink(puller);
}

// Offers the first zip in list order that is not done, and nothing once the level is completed or
// no zip is left.
std::optional<MoveObject::Move> BagZipOpenHandler::NextMove() const {
    if (completed_) return std::nullopt;
    const std::vector<BagZipCollision*> markers = gameObject()->GetComponentsInChildren<BagZipCollision>();
    for (int i = 0; i < zipCount_; ++i) {
        if (boneRotateAndMove[i].boneDone) continue;
        // The marker at the end of this zip's track.
        const engine::Path2D* path = pathofZip[i].get();
        const engine::Vector2 end = path->PointAtDistance(path->length());
        // Zips and markers hold no link to each other, so the marker is found by its distance in x
        // and y from the track's end.
        const auto nearest = std::min_element(markers.begin(), markers.end(), [&](auto* a, auto* b) {
            const auto pa = a->transform()->position(), pb = b->transform()->position();
            return glm::distance(engine::Vector2(pa.x, pa.y), end) < glm::distance(engine::Vector2(pb.x, pb.y), end);
        });
        // With no markers at all min_element returns the end iterator, which must not be
        // dereferenced.
        if (nearest == markers.end()) return std::nullopt;
        MoveObject::Move m;
        m.tool = ZipMetal[i];
        // Held on the marker a while, so the puller's arrival is seen before the release.
        m.over = {(*nearest)->gameObject(), (*nearest)->gameObject()};
        m.framesPerTarget = kFramesToTheEnd;
        return m;
    }
    return std::nullopt;
}

void BagZipCollision::Describe(engine::Schema<BagZipCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("handler", &BagZipCollision::handler);
}

void BagZipCollision::OnTriggerEnter2D(engine::Collider2D* other) { Mark(other, true); }

// Leaving takes the mark back, so a puller drawn past or away from the marker before the release
// is not counted as done.
void BagZipCollision::OnTriggerExit2D(engine::Collider2D* other) { Mark(other, false); }

void BagZipCollision::Mark(engine::Collider2D* other, bool done) {
    BagZipOpenHandler* h = handler.get();
    // The tag filters out other colliders that touch the marker.
    if (!h || !other || !other->gameObject()->CompareTag("CollisionObject")) return;
    if (h->currentObject < 0 || h->currentObject >= h->ZipCount()) return;
    // The mark goes to the zip picked last, not to one tied to this marker. currentObject keeps
    // its value after the release, so a marker left during the slide back still clears that same
    // zip.
    h->boneRotateAndMove[h->currentObject].boneDone = done;
}

}  // namespace Velmora::Trickset::BagZipOpen
