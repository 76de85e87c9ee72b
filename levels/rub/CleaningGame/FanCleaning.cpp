/*
 * Runs a cleaning job in turns, one tool at a time. A press on the grille swells it and flies it
 * off, and StartTool then opens the first tool for picking. Press, MoveObject() and Release carry
 * a tool, and ChangeTool, called once it is home, goes on to the next when bolbCounter equals the
 * number of foam blobs. After the last tool, Finale brings the grille back, spins the fan and
 * completes the level. Colliders are switched to open and close the steps, and NextMove reads the
 * state of play from them.
 */
#include "levels/rub/CleaningGame/FanCleaning.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/CleaningGame/FoamBlob.h"
#include "levels/rub/CleaningGame/ToolHandler.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::CleaningGame {

namespace {

namespace tw = engine::tweens;
using engine::Ease;

// Press knows the grille by this name, while Finale and NextMove use fanFrontHanger, so the scene
// has to give that object exactly this name.
constexpr const char* kGrilleName = "FanHangerFront";
constexpr float kPointerDepth = 10.0f;      // world units: the gameplay camera sits at z = -10
constexpr int kHeldOrder = 8;
constexpr int kRestOrder = 5;
constexpr float kTiltSeconds = 0.25f;
constexpr float kHomeSeconds = 0.25f;
constexpr float kDefaultTilt = -7.0f;       // degrees, a tool without a handler
constexpr float kGrilleSwell = 1.25f;
constexpr float kGrilleStepSeconds = 1.0f;
constexpr float kGrilleAway = 30.0f;        // world units to the right
constexpr engine::Vector3 kToolAway{-20.0f, 0.0f, 0.0f};  // local: out of the view
constexpr float kToolAwaySeconds = 0.75f;
constexpr float kSpinDegrees = -180.0f;     // per loop
constexpr float kSpinSeconds = 0.25f;
constexpr float kCompleteDelay = 2.0f;      // unscaled seconds after the fan starts
constexpr int kFramesPerBlob = 10;          // the solver's finger

engine::Collider2D* ColliderOf(const engine::GameObject* go) {
    return go ? go->GetComponent<engine::Collider2D>() : nullptr;
}

// Null and objects without a Collider2D are passed over.
void SetColliderEnabled(const engine::GameObject* go, bool on) {
    if (engine::Collider2D* c = ColliderOf(go)) c->SetEnabled(on);
}

}  // namespace

void FanCleaning::Describe(engine::Schema<FanCleaning>& s) {
    s.Base<engine::Behaviour>();
    s.Field("foamBlobs", &FanCleaning::foamBlobs);
    s.Field("_audioSource", &FanCleaning::_audioSource);
    s.Field("toolsTransforms", &FanCleaning::toolsTransforms);
    s.Field("dusts", &FanCleaning::dusts);
    s.Field("componentsLayer", &FanCleaning::componentsLayer);
    s.Field("fanFrontHanger", &FanCleaning::fanFrontHanger);
    s.Field("fanRing", &FanCleaning::fanRing);
    s.Field("bolbCounter", &FanCleaning::bolbCounter);
    s.Field("isDragging", &FanCleaning::isDragging);
    s.Field("grillOut", &FanCleaning::grillOut);
    s.Field("fanOn", &FanCleaning::fanOn);
    s.Field("selectedObject", &FanCleaning::selectedObject);
    s.Field("initRotation", &FanCleaning::initRotation);
    s.Field("initPosition", &FanCleaning::initPosition);
    s.Field("fanStartPosition", &FanCleaning::fanStartPosition);
    s.Field("toolCounter", &FanCleaning::toolCounter);
}

// A later check overwrites an earlier finding, so a scene with several gaps logs one of them. An
// empty foamBlobs counts as a gap because its size would equal a bolbCounter of 0, and each
// release would then end a turn.
void FanCleaning::Start() {
    const char* missing = foamBlobs.empty()          ? "foamBlobs (empty)"
                          : toolsTransforms.empty() ? "toolsTransforms (empty)"
                          : !fanFrontHanger         ? "fanFrontHanger"
                          : !fanRing                ? "fanRing"
                                                    : nullptr;
    for (const auto& b : foamBlobs)
        if (!b) missing = "an entry of foamBlobs";
    for (const auto& t : toolsTransforms)
        if (!t) missing = "an entry of toolsTransforms";
    if (missing) {
        // Update and NextMove stop on this flag, so the steps after them can take
        // toolsTransforms.front() and use fanRing without testing them.
        dataMissing_ = true;
        engine::LogError("FanCleaning on '{}': no {}; the fan stays dusty", gameObject()->name, missing);
    }
}

void FanCleaning::Update() {
    if (dataMissing_ || MoveObject::FrameGated()) return;
    MoveObject();
}

engine::Vector3 FanCleaning::MousePos() const {
    return Common::PointerWorld(Common::StepCamera(), engine::Input::PrimaryPointer().position, kPointerDepth);
}

void FanCleaning::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        Press();
        // Press does not set isDragging for the grille, so holding on does not carry it; the
        // opening sequence moves it instead.
        if (selectedObject && selectedObject->name == kGrilleName) return;  // nothing else this frame
    }
    // The tool's own position goes onto the pointer, without a grab offset.
    if (pointer.held && isDragging && selectedObject) selectedObject->transform()->SetPosition(MousePos());
    if (pointer.up && selectedObject) Release();
}

void FanCleaning::Press() {
    engine::GameObject* hit =
        MoveObject::PressPick(Common::StepCamera(), engine::Input::PrimaryPointer().position, componentsLayer);
    if (!hit) return;
    selectedObject = hit;
    engine::Transform* t = hit->transform();
    if (hit->name == kGrilleName) {
        // Finale flies the grille back to this place, so it is recorded before AnimateTransform
        // starts moving it.
        fanStartPosition = t->localPosition();
        AnimateTransform(hit);
        // Keeps the grille from being pressed a second time and tells NextMove that this step is
        // done.
        SetColliderEnabled(hit, false);
        Common::PlayOnOwnSource(_audioSource.get(), grillOut.shared());
        return;
    }
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "Tap");
    initRotation = t->eulerAngles();
    // Read before the first move of the drag; Release sends the tool back to it.
    initPosition = t->localPosition();
    SetSortingOrder(hit, kHeldOrder);
    auto* handler = hit->GetComponent<ToolHandler>();
    tw::Rotate(t, {0.0f, 0.0f, handler ? handler->zValue : kDefaultTilt}, kTiltSeconds).SetEase(Ease::OutBack);
    if (handler) handler->DisableShadow(true);
    isDragging = true;
}

void FanCleaning::Release() {
    // Whatever was pressed, the grille too: its opening sequence runs on meanwhile.
    isDragging = false;
    engine::GameObject* go = selectedObject.get();
    selectedObject = nullptr;
    SetSortingOrder(go, kRestOrder);
    engine::Transform* t = go->transform();
    tw::LocalRotate(t, initRotation, kHomeSeconds);
    const engine::Ref<FanCleaning> self(this);
    const engine::Ref<ToolHandler> handler(go->GetComponent<ToolHandler>());
    // ChangeTool waits until the tool is home, because it may send the same tool away with another
    // LocalMove, and the two tweens would compete for its position. With blobs still to do, that
    // call changes nothing and the tool can be picked up again.
    tw::LocalMove(t, initPosition, kHomeSeconds).OnComplete([self, handler] {
        if (handler) handler->DisableShadow(false);
        if (self) self->ChangeTool();
    });
}

void FanCleaning::AnimateTransform(engine::GameObject* target) {
    engine::Transform* t = target->transform();
    engine::SequenceHandle seq = tw::Sequence();
    // Appended steps run one after the other: 1 s of swelling, 1 s of flying off, then StartTool.
    // Both targets are worked out here, from the grille's scale and x at the press.
    seq.Append(tw::Scale(t, t->localScale() * kGrilleSwell, kGrilleStepSeconds).SetEase(Ease::OutBack));
    seq.Append(tw::MoveX(t, t->position().x + kGrilleAway, kGrilleStepSeconds).SetEase(Ease::InBack));
    const engine::Ref<FanCleaning> self(this);
    seq.SetLink(gameObject()).OnComplete([self] {
        if (self) self->StartTool();
    });
}

void FanCleaning::StartTool() {
    for (const auto& b : foamBlobs)
        if (b) b->blobType = BlobType::Surf;
    toolCounter = 0;
    SetColliderEnabled(toolsTransforms.front().get(), true);
}

void FanCleaning::ChangeTool() {
    // The grille's release ends up here too; with bolbCounter still at 0 it has no effect.
    if (bolbCounter != static_cast<int>(foamBlobs.size())) return;
    if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
    if (toolCounter >= 0 && toolCounter < static_cast<int>(toolsTransforms.size())) {
        engine::GameObject* tool = toolsTransforms[static_cast<size_t>(toolCounter)].get();
        SetColliderEnabled(tool, false);
        tw::LocalMove(tool->transform(), kToolAway, kToolAwaySeconds).SetEase(Ease::OutBack);
    }
    // Without the reset, the next release would find the new turn already finished. After the last
    // turn it also keeps a further call from running Finale again.
    bolbCounter = 0;
    ++toolCounter;
    // With three tools, toolCounter runs 0, 1, 2, and the third finished turn makes it 3, the size
    // of the list. The test has to come before the list is indexed below.
    if (toolCounter >= static_cast<int>(toolsTransforms.size())) {
        Finale();
        return;
    }
    SetColliderEnabled(toolsTransforms[static_cast<size_t>(toolCounter)].get(), true);
    // Tool 0 got Surf from StartTool, tool 1 gets Soap, and each tool after that gets Shine.
    const BlobType next = toolCounter == 1 ? BlobType::Soap : BlobType::Shine;
    for (const auto& b : foamBlobs) {
        if (!b) continue;
        // Opens the blobs again for the new turn; NextMove takes those with an enabled collider as
        // the work left.
        SetColliderEnabled(b->gameObject(), true);
        b->blobType = next;
    }
    // The dust vanishes as the Shine turn begins, not when its blobs are done.
    if (next == BlobType::Shine)
        for (const auto& d : dusts)
            if (d) d->SetActive(false);
}

void FanCleaning::Finale() {
    EventsManager::onDisableUI();
    engine::Transform* grille = fanFrontHanger->transform();
    // The grille still has the 1.25 swell from AnimateTransform, so its scale is reset before it
    // flies back into view.
    grille->SetLocalScale(engine::Vector3(1.0f));
    Common::PlayOnOwnSource(_audioSource.get(), grillOut.shared());
    const engine::Ref<FanCleaning> self(this);
    tw::LocalMove(grille, fanStartPosition, kGrilleStepSeconds).SetEase(Ease::OutBack).OnComplete([self] {
        if (!self) return;
        Common::PlayOnOwnSource(self->_audioSource.get(), self->fanOn.shared());
        // Half a turn in 0.25 s makes two turns a second. Incremental starts each loop where the
        // last one ended, Linear keeps the speed even across the joins, and -1 repeats without
        // end.
        tw::LocalRotate(self->fanRing->transform(), {0.0f, 0.0f, kSpinDegrees}, kSpinSeconds, engine::RotateMode::FullDifference)
            .SetEase(Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        // Starts when the grille has landed, so the level completes about 3 s after Finale began:
        // 1 s of flight and 2 s of running fan.
        tw::DelayedCall(kCompleteDelay, [self] {
            if (!self) return;
            if (self->_audioSource && self->_audioSource->isPlaying()) self->_audioSource->Stop();
            if (self->isCompleted_) return;
            self->isCompleted_ = true;
            EventsManager::onLevelComplete();
        }).SetLink(self->gameObject());
    });
}

void FanCleaning::SetSortingOrder(engine::GameObject* go, int order) {
    if (auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) r->sortingOrder = order;
}

std::optional<MoveObject::Move> FanCleaning::NextMove() const {
    if (dataMissing_ || isCompleted_) return std::nullopt;
    // A grille whose collider is still enabled has not been pressed, so it comes before the tools.
    if (ColliderOf(fanFrontHanger.get()) && ColliderOf(fanFrontHanger.get())->enabled())
        return MoveObject::Move{.tool = fanFrontHanger, .over = {fanFrontHanger}, .framesPerTarget = 2};
    // From Finale on, toolCounter equals the size of the list: no tool is left to index while the
    // ending plays.
    if (toolCounter >= static_cast<int>(toolsTransforms.size())) return std::nullopt;
    const engine::Ref<engine::GameObject> tool = toolsTransforms[static_cast<size_t>(toolCounter)];
    const engine::Collider2D* pick = ColliderOf(tool.get());
    // A tool that is not open yet, as while the grille flies off, gets a short move on the spot
    // and no blobs.
    if (!pick || !pick->enabled()) return MoveObject::Move{.tool = tool, .over = {tool}, .framesPerTarget = 2};
    MoveObject::Move move{.tool = tool, .over = {}, .framesPerTarget = kFramesPerBlob};
    // Blobs with a disabled collider are left out, so a drag that was cut short is planned again
    // with the remaining ones.
    for (const auto& b : foamBlobs)
        if (b && ColliderOf(b->gameObject()) && ColliderOf(b->gameObject())->enabled())
            move.over.emplace_back(b->gameObject());
    if (move.over.empty()) move.over.push_back(tool);  // every blob touched: a release ends the turn
    return move;
}

}  // namespace Velmora::Trickset::CleaningGame
