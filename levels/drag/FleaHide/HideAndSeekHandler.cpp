/*
 * Runs the hunt from the first spawn to completion. Fleas move from pool to activeHeads at a spawn
 * and leave activeHeads at a catch, while capturedHeadCount against totalHeadCount tells when the
 * level is done. Update drags the glass, and holding it is what lets fleas walk and be caught,
 * through CanHeadsMove. A catch comes in from HeadInfo through HandleHeadCaught, which sends the
 * flea off and then times either the next spawn or the completion. Once isCompleting is set, no
 * further flea is spawned.
 */
#include "levels/drag/FleaHide/HideAndSeekHandler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RotateTowards.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/TextMesh.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/BannerSafe.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"
#include "levels/drag/FleaHide/HeadInfo.h"

namespace Velmora::Trickset::FleaHide {

namespace {
using Velmora::Core::AudioSources;
constexpr int kSpawnTries = 20;
constexpr float kBannerExtraPixels = 5.0f;  // the glass may come closer to the banner than the torch
constexpr float kCompleteTail = 1.2f;       // the last catch's sequence time is stretched by this
constexpr float kCompleteDelay = 0.25f;     // seconds from the buttons hiding to the completion
// The dot product of two rotations is the cosine of half the angle between them, so this stands
// for about 0.16 degrees.
constexpr float kSnapDot = 0.999999f;

// Starts a looping clip, and does nothing when the service or its sound manager is absent.
void PlayLoop(AudioSources channel, const std::string& clip) {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
}

void Replace(std::string& text, std::string_view token, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contained the token would not
    // be replaced again and again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}
}  // namespace

HideAndSeekHandler::HideAndSeekHandler() {
    // Room set aside in advance; larger scene settings still work, as both vectors grow.
    activeHeads.reserve(3);
    routeBuffer.reserve(5);
}

void HideAndSeekHandler::Describe(engine::Schema<HideAndSeekHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("componentsLayer", &HideAndSeekHandler::componentsLayer);
    s.Field("headInfos", &HideAndSeekHandler::headInfos);
    s.Field("movementAreaCollider", &HideAndSeekHandler::movementAreaCollider);
    s.Field("caughtTarget", &HideAndSeekHandler::caughtTarget);
    s.Field("capturedCounterText", &HideAndSeekHandler::capturedCounterText);
    s.Field("simultaneousActiveHeads", &HideAndSeekHandler::simultaneousActiveHeads);
    s.Field("minMoveDuration", &HideAndSeekHandler::minMoveDuration);
    s.Field("maxMoveDuration", &HideAndSeekHandler::maxMoveDuration);
    s.Field("dragTiltAngle", &HideAndSeekHandler::dragTiltAngle);
    s.Field("dragFingerOffset", &HideAndSeekHandler::dragFingerOffset);
    s.Field("bottomDragSlack", &HideAndSeekHandler::bottomDragSlack);
    s.Field("moveSoundName", &HideAndSeekHandler::moveSoundName);
    s.Field("caughtSoundName", &HideAndSeekHandler::caughtSoundName);
    s.Field("counterFormat", &HideAndSeekHandler::counterFormat);
    s.Field("screenPadding", &HideAndSeekHandler::screenPadding);
    s.Field("pointsPerHead", &HideAndSeekHandler::pointsPerHead);
    s.Field("spawnDelay", &HideAndSeekHandler::spawnDelay);
    s.Field("stopInputDuringCaughtSequence", &HideAndSeekHandler::stopInputDuringCaughtSequence);
    s.Field("caughtMoveDuration", &HideAndSeekHandler::caughtMoveDuration);
    s.Field("caughtPopDownPercent", &HideAndSeekHandler::caughtPopDownPercent);
    s.Field("caughtPopDownDuration", &HideAndSeekHandler::caughtPopDownDuration);
    s.Field("caughtPauseDuration", &HideAndSeekHandler::caughtPauseDuration);
    s.Field("exitDistance", &HideAndSeekHandler::exitDistance);
    s.Field("exitDuration", &HideAndSeekHandler::exitDuration);
    s.Field("dragTiltSpeed", &HideAndSeekHandler::dragTiltSpeed);
    s.Field("moveSoundPixelThreshold", &HideAndSeekHandler::moveSoundPixelThreshold);
    s.Field("moveSoundStopDelay", &HideAndSeekHandler::moveSoundStopDelay);
}

engine::Camera* HideAndSeekHandler::stepCamera() const { return Common::StepCamera(); }

void HideAndSeekHandler::Start() {
    // The order matters: the total has to be known before the counter is written, and the pool
    // filled before fleas are drawn from it.
    PrepareHeads();
    UpdateCapturedCounter();
    FillActiveHeads();
}

// A flea's ID is its slot in headInfos, while the total counts filled slots: a flea, an empty slot
// and another flea give IDs 0 and 2 and a total of 2. The IDs from the scene data are overwritten.
void HideAndSeekHandler::PrepareHeads() {
    pool.clear();
    activeHeads.clear();
    capturedHeadCount = 0;
    for (size_t i = 0; i < headInfos.size(); ++i) {
        HeadInfo* head = headInfos[i].get();
        if (!head) continue;
        head->headID = static_cast<int>(i);
        head->gameObject()->SetActive(false);
        pool.push_back(headInfos[i]);
    }
    totalHeadCount = static_cast<int>(pool.size());
}

// Builds the text in one of three ways. An empty format gives "2/5". A format with named tokens,
// such as "{captured} of {total}", gives "2 of 5", and one of the two tokens is enough to choose
// this way. Anything else goes to the composite formatter with captured and total as its
// arguments, in that order, and falls back to "2/5" if that yields nothing.
std::string HideAndSeekHandler::CounterText(int captured, int total) const {
    const std::string c = std::to_string(captured), t = std::to_string(total);
    const std::string plain = c + "/" + t;
    if (counterFormat.empty()) return plain;
    if (counterFormat.find("{captured}") != std::string::npos || counterFormat.find("{total}") != std::string::npos) {
        std::string text = counterFormat;
        Replace(text, "{captured}", c);
        Replace(text, "{total}", t);
        return text;
    }
    const std::array<std::string, 2> args{c, t};
    return engine::FormatComposite(counterFormat, args).value_or(plain);
}

void HideAndSeekHandler::UpdateCapturedCounter() {
    if (engine::TextMesh* text = capturedCounterText.get()) text->text = CounterText(capturedHeadCount, totalHeadCount);
}

void HideAndSeekHandler::FillActiveHeads() {
    // A setting of zero or less still keeps one flea out. The loop below also tests isCompleting,
    // because a spawn can end the level without taking anything from the pool.
    const size_t wanted = static_cast<size_t>(std::max(simultaneousActiveHeads, 1));
    while (!isCompleting && activeHeads.size() < wanted && !pool.empty()) SpawnNextHead();
    // With no fleas in the scene, 0 of 0 are caught and the level completes at once.
    if (activeHeads.empty() && capturedHeadCount >= totalHeadCount) CompleteLevel();
}

void HideAndSeekHandler::SpawnNextHead() {
    if (isCompleting) return;
    // A new flea ends the block left by the last catch, so the glass can be picked up again.
    isInputBlockedForCaughtSequence = false;
    if (pool.empty()) return;
    engine::Ref<HeadInfo> pick = pool.front();
    if (pool.size() > 1) {
        do {
            pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        } while (pick == lastSpawned);
    }
    if (!pick) {
        CompleteLevel();
        return;
    }
    std::erase(pool, pick);
    lastSpawned = pick;
    HeadInfo* head = pick.get();
    const engine::Vector3 spawn = GetSpawnPointClearOfGlass(head);
    // Placed before it is switched on, so it neither shows nor touches anything at its old
    // position. Initialize and StartMoving follow the activation, since the route runs as a
    // coroutine on the flea.
    head->transform()->SetPosition(spawn);
    head->gameObject()->SetActive(true);
    BuildMovementPoints(head, spawn, routeBuffer);
    head->Initialize(this, head->headID, routeBuffer);
    head->StartMoving();
    activeHeads.push_back(pick);
}

// One timer serves all catches. A second catch during the wait restarts it, and no spawn is lost,
// because FillActiveHeads refills every free place when the timer ends.
void HideAndSeekHandler::SpawnNextHeadWithDelay(float delay) {
    StopCoroutine(pendingSpawn);
    pendingSpawn = StartCoroutine(SpawnNextHeadRoutine(delay));
}

engine::Routine HideAndSeekHandler::SpawnNextHeadRoutine(float delay) {
    if (isCompleting) co_return;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // The catch's block ends here even when no flea is left to spawn while others are out.
    isInputBlockedForCaughtSequence = false;
    FillActiveHeads();
}

// The visible area of the orthographic camera, flattened to z 0. An orthographicSize of 5 with an
// aspect of 0.5 gives an area 5 wide and 10 high. Without a camera it is an empty area at the
// origin.
engine::Bounds HideAndSeekHandler::GetCameraWorldBounds() const {
    const engine::Camera* camera = stepCamera();
    if (!camera) return engine::Bounds(engine::Vector3(0.0f), engine::Vector3(0.0f));
    const engine::Vector3 at = camera->transform()->position();
    const float halfH = camera->orthographicSize;
    const float halfW = halfH * camera->aspect();
    return engine::Bounds(engine::Vector3(at.x, at.y, 0.0f), engine::Vector3(2.0f * halfW, 2.0f * halfH, 0.0f));
}

// The collider, when set, replaces the view as the walking area. Exits are still measured against
// the view.
engine::Bounds HideAndSeekHandler::GetMovementBounds() const {
    if (const engine::Collider2D* area = movementAreaCollider.get()) return area->bounds();
    return GetCameraWorldBounds();
}

engine::Vector2 HideAndSeekHandler::GetHeadExtents(const HeadInfo* headInfo) const {
    return headInfo ? headInfo->GetCachedHalfExtents() : engine::Vector2(0.0f);
}

engine::Vector3 HideAndSeekHandler::GetRandomPointInsideScreen(const HeadInfo* headInfo) const {
    const engine::Bounds b = GetMovementBounds();
    const engine::Vector2 half = GetHeadExtents(headInfo);
    // Shrinks the area by padding and half the flea, so that the whole flea stays inside: from -3
    // to 3 with padding 0.5 and half width 0.4, the range is -2.1 to 2.1. If nothing is left of
    // the range, the centre is used.
    const auto axis = [&](int k) {
        float lo = b.min()[k] + screenPadding[k] + half[k];
        float hi = b.max()[k] - screenPadding[k] - half[k];
        if (lo > hi) lo = hi = b.center[k];
        return engine::Random::Range(lo, hi);
    };
    const float x = axis(0), y = axis(1);
    return engine::Vector3(x, y, headInfo ? headInfo->transform()->position().z : 0.0f);
}

// Draws up to 20 points and takes the first where a box of the flea's full size touches nothing on
// the pick layers. If all are blocked, it settles for the point farthest from the centre of what
// it hit, so a spawn does get a position. Squared distances are enough for comparing.
engine::Vector3 HideAndSeekHandler::GetSpawnPointClearOfGlass(const HeadInfo* headInfo) const {
    const engine::Vector2 size = GetHeadExtents(headInfo) * 2.0f;
    engine::Vector3 best{0.0f};
    // Below any real distance, so the first blocked point is accepted even when it lies right on
    // the centre.
    float bestDistance = -1.0f;
    for (int i = 0; i < kSpawnTries; ++i) {
        const engine::Vector3 p = GetRandomPointInsideScreen(headInfo);
        const engine::Collider2D* hit = engine::Physics2D::OverlapBox(engine::Vector2(p), size, 0.0f, componentsLayer.value);
        if (!hit) return p;
        const engine::Vector3 c = hit->bounds().center;
        const float d = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
        if (d > bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// The start counts as one of the points: a pointsPerHead of 4 gives the start and three random
// ones, and 1 or less gives the start alone.
void HideAndSeekHandler::BuildMovementPoints(const HeadInfo* headInfo, engine::Vector3 startPosition,
                                             std::vector<engine::Vector3>& pointsBuffer) const {
    pointsBuffer.clear();
    pointsBuffer.push_back(startPosition);
    const size_t wanted = static_cast<size_t>(std::max(pointsPerHead, 1));
    while (pointsBuffer.size() < wanted) pointsBuffer.push_back(GetRandomPointInsideScreen(headInfo));
}

// One condition for both walking and catching: the glass is held, no catch is blocking and input
// is free. Letting go of the glass therefore freezes the fleas and also protects them.
bool HideAndSeekHandler::CanHeadsMove() const {
    return selectedGameObject && !isInputBlockedForCaughtSequence && !Common::InputHeld();
}

// The percent is a fraction of the full height: half height 0.5 and 0.3 give a dip of 0.3.
// Negative values become 0, which makes the flea skip the dip.
float HideAndSeekHandler::GetCaughtPopDownDistance(const HeadInfo* headInfo) const {
    return GetHeadExtents(headInfo).y * 2.0f * std::max(caughtPopDownPercent, 0.0f);
}

// Goes straight out over the nearest edge. In a view from -3 to 3 across and -5 to 5 up, the point
// (2, 1) is 1 from the right and 4 or more from the others, so it leaves to the right at y 1.
// Equal distances are settled in the order left, right, bottom, top. A point already outside has a
// negative distance to the edge it crossed, so that edge wins.
engine::Vector3 HideAndSeekHandler::GetExitPoint(engine::Vector3 p) const {
    const engine::Bounds view = GetCameraWorldBounds();
    const float left = p.x - view.min().x, right = view.max().x - p.x;
    const float bottom = p.y - view.min().y, top = view.max().y - p.y;
    const float nearest = std::min({left, right, bottom, top});
    constexpr float kTie = 1e-5f;
    if (std::abs(left - nearest) <= kTie) return {view.min().x - exitDistance, p.y, p.z};
    if (std::abs(right - nearest) <= kTie) return {view.max().x + exitDistance, p.y, p.z};
    if (std::abs(bottom - nearest) <= kTie) return {p.x, view.min().y - exitDistance, p.z};
    return {p.x, view.max().y + exitDistance, p.z};
}

void HideAndSeekHandler::HandleHeadCaught(HeadInfo* current) {
    // Ignores a flea that is no longer out, so one flea cannot be counted twice.
    if (!current || std::ranges::find(activeHeads, engine::Ref<HeadInfo>(current)) == activeHeads.end()) return;
    if (stopInputDuringCaughtSequence) {
        // Drops the glass as well as blocking input, so the player has to press it again after the
        // block.
        CancelDrag();
        isInputBlockedForCaughtSequence = true;
    }
    // On the second channel, because the glass's movement loop runs on the first and stopping it
    // would cut this clip off.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, caughtSoundName);
    engine::Haptics::Play(engine::HapticType::Medium);
    std::erase(activeHeads, engine::Ref<HeadInfo>(current));
    ++capturedHeadCount;
    UpdateCapturedCounter();
    // Without a target the flea stays where it was caught. Its own z is kept in both cases, so its
    // depth does not change in flight.
    engine::Vector3 target = caughtTarget ? caughtTarget->position() : current->transform()->position();
    target.z = current->transform()->position().z;
    const float dip = GetCaughtPopDownDistance(current);
    const engine::Vector3 exit = GetExitPoint(target);
    current->EscapeAndDisable(target, caughtMoveDuration, dip, caughtPopDownDuration, exit, caughtPauseDuration,
                              exitDuration);
    // The length of the flea's whole exit. Steps of 0.4, 0.2, 0.3 and 0.5 s make 1.4 s: the next
    // spawn comes spawnDelay after that, while the last catch waits 1.68 s, so the flea is gone
    // before the level ends.
    const float sequence = caughtMoveDuration + caughtPopDownDuration + caughtPauseDuration + exitDuration;
    if (capturedHeadCount < totalHeadCount)
        SpawnNextHeadWithDelay(sequence + spawnDelay);
    else
        StartCoroutine(CompleteAfterDelay(sequence * kCompleteTail));
}

engine::Routine HideAndSeekHandler::CompleteAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Checked again after the wait: if fleas are still due or still out, the hunt goes on instead
    // of ending.
    if (capturedHeadCount < totalHeadCount || !activeHeads.empty())
        FillActiveHeads();
    else
        CompleteLevel();
}

void HideAndSeekHandler::CompleteLevel() {
    // Several paths lead here, so the flag makes sure the completion is scheduled once.
    if (isCompleting) return;
    isCompleting = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void HideAndSeekHandler::Update() {
    if (Common::InputHeldOrOverUI() || isInputBlockedForCaughtSequence) return;
    // The release may have come in a frame that the line above skipped, for example over the UI.
    // Without this check the glass would stay selected with no finger on it.
    if (selectedGameObject && !engine::Input::PrimaryPointer().held && !engine::Input::PrimaryPointer().up)
        CancelDrag();
    MoveObject();
}

void HideAndSeekHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 now(pointer.position, 0.0f);
    if (pointer.down)
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) {
            selectedGameObject = engine::Ref<engine::GameObject>(hit->gameObject());
            isDragging = true;
            // Needs the selection made above, because it measures the selected object.
            selectedObjectHalfHeight = GetSelectedObjectHalfHeight();
            // Both the base for the tilt and the rotation restored when the drag ends.
            selectedObjectOriginalRotation = selectedGameObject->transform()->rotation();
            // Makes the first movement zero, so the press itself does not start the movement
            // sound.
            lastMousePosition = now;
            moveSoundStillTime = 0.0f;
        }
    // Read after the press is handled, so a glass picked in this frame already follows the pointer
    // in this frame.
    engine::GameObject* glass = selectedGameObject.get();
    if (pointer.held && glass) {
        const engine::Vector3 d = now - lastMousePosition;
        UpdateMoveSound(d.x * d.x + d.y * d.y);
        lastMousePosition = now;
        glass->transform()->SetPosition(MousePos());
        RotateTowards(dragTiltAngle);
    }
    if (pointer.up && glass) {
        glass->transform()->SetRotation(selectedObjectOriginalRotation);
        StopMoveSound();
        selectedGameObject.reset();
        isDragging = false;
    }
}

engine::Vector3 HideAndSeekHandler::MousePos() const {
    const engine::Camera* camera = stepCamera();
    engine::Vector3 p = Common::PrimaryPointerWorld(camera) + engine::Vector3(dragFingerOffset, 0.0f);
    // The pointer supplies x and y; the glass keeps its own depth.
    if (const engine::GameObject* glass = selectedGameObject.get()) p.z = glass->transform()->position().z;
    if (camera) {
        const CameraViewportHandler* view = CameraViewportHandler::Instance.get();
        const float viewBottom = view ? view->_bc.y : camera->transform()->position().y - camera->orthographicSize;
        // The lowest the glass's centre may go. With the view's bottom at -5, a banner inset of 1,
        // a half height of 0.8 and a slack of 0.3 it is -3.5. The other three sides are not
        // limited here.
        const float floor =
            viewBottom + Common::BottomBannerInset(camera, kBannerExtraPixels) + selectedObjectHalfHeight - bottomDragSlack;
        p.y = std::max(p.y, floor);
    }
    return p;
}

float HideAndSeekHandler::GetSelectedObjectHalfHeight() const {
    return Common::TallestRendererHalfHeight(selectedGameObject.get());
}

// Compares squares, which saves a root: with a threshold of 2 pixels, a step of (2, 1) gives 5
// against 4 and counts as movement, while (1, 1) gives 2 and does not. The loop stops after
// moveSoundStopDelay of stillness in a row, so brief halts do not chop it up.
void HideAndSeekHandler::UpdateMoveSound(float pixelDeltaSqr) {
    if (pixelDeltaSqr > moveSoundPixelThreshold * moveSoundPixelThreshold) {
        moveSoundStillTime = 0.0f;
        if (!isMoveSoundPlaying) {
            PlayLoop(AudioSources::gameplaySounds, moveSoundName);
            isMoveSoundPlaying = true;
        }
        return;
    }
    moveSoundStillTime += engine::Time::deltaTime();
    if (isMoveSoundPlaying && moveSoundStillTime >= moveSoundStopDelay) StopMoveSound();
}

void HideAndSeekHandler::StopMoveSound() {
    // Stops the channel only if the loop was started here, which leaves other clips on it alone.
    if (isMoveSoundPlaying) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        isMoveSoundPlaying = false;
    }
    moveSoundStillTime = 0.0f;
}

void HideAndSeekHandler::RotateTowards(float zAngle) {
    engine::GameObject* glass = selectedGameObject.get();
    if (!glass) return;
    engine::Transform* t = glass->transform();
    // Worked out from the rotation at the pick, not from the current one, so the tilt does not
    // build up from frame to frame.
    const engine::Quaternion goal =
        selectedObjectOriginalRotation * glm::angleAxis(glm::radians(zAngle), engine::Vector3(0.0f, 0.0f, 1.0f));
    const engine::Quaternion now = t->rotation();
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // Close enough, the glass is set exactly on the goal.
    if (std::abs(glm::dot(now, goal)) > kSnapDot) {
        t->SetRotation(goal);
        return;
    }
    t->SetRotation(engine::math::RotateTowards(now, goal, dragTiltSpeed * engine::Time::deltaTime()));
}

// Ends a drag without a release: the glass stays where it is but stands upright as before the
// pick. Clearing the selection also halts the fleas, through CanHeadsMove.
void HideAndSeekHandler::CancelDrag() {
    if (engine::GameObject* glass = selectedGameObject.get())
        glass->transform()->SetRotation(selectedObjectOriginalRotation);
    StopMoveSound();
    selectedGameObject.reset();
    isDragging = false;
    selectedObjectHalfHeight = 0.0f;
}

// A release made while the app is in the background may never be reported, so the drag ends here
// and likewise on loss of focus.
void HideAndSeekHandler::OnApplicationPause(bool paused) {
    if (paused) CancelDrag();
}

void HideAndSeekHandler::OnApplicationFocus(bool focused) {
    if (!focused) CancelDrag();
}

}  // namespace Velmora::Trickset::FleaHide
