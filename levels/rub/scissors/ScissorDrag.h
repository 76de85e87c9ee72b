#pragma once
// The drag both scissor-cutting levels share, on their own fields: press the scissors, carry them
// (the blade opens inside the snap radius of their drop spot and closes outside it), and let go:
// on the spot the level snaps them in place and starts its cutting clip, elsewhere they glide
// back to where they were pressed. A copy derives as
//   class ScissorDragManager : public Scissors::ScissorDrag<ScissorDragManager, ScissorInfo, ScissorEventsHandler>
// and gives `kPickSfx`, `IsOther(go)` (a press target that is not the scissors), `PressOther(go)`,
// `MissingExtra()` (its own level data, or null) and `PlaceItemOnRequiredPlace()`.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/scissors/ScissorSteps.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace Velmora::Trickset::Scissors {

/// Plays a gameplay clip looped on gameplaySounds (the cutting loop); nothing without the sound service.
void PlayCuttingLoop(const char* clip);

template <typename Self, typename Info, typename Events>
class ScissorDrag : public engine::Behaviour, public SingleController::StrokePlan {
public:
    /// The drop spot of the scissors being dragged.
    engine::Ref<engine::GameObject> activeRenderer;
    bool isDragging = false;
    /// The object hit by the last press.
    engine::Ref<engine::GameObject> selectedObject;
    /// Local x, y of the scissors at the press.
    engine::Vector2 lastPosition{0.0f};
    /// World angles (degrees) of the scissors at the press.
    engine::Vector3 originalRotation{0.0f};
    /// Level data; see the copy for what it does.
    int counter = 0;
    /// Sorting layer of the scissors before the press.
    std::string lastLayerName;
    /// Snap radius, world units.
    float requiredDistance = 0.5f;
    engine::LayerMask componentsLayer;
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<Info> scissorInfo;
    /// The cutting clip; held at speed 0 until the snap.
    engine::Ref<engine::Animator> scAnimation;
    /// The animated scissors shown after the snap; the dragged ones snap to its local pose.
    engine::Ref<engine::GameObject> scissorMove;
    /// Whether the dragged scissors are within the snap radius.
    static inline bool isPlacable = false;

    static void ResetShared() { isPlacable = false; }

    void MoveObject() {
        const engine::PointerState pointer = engine::Input::PrimaryPointer();
        if (pointer.down) Press();
        if (pointer.held && isDragging && selectedObject) {
            selectedObject->transform()->SetPosition(MousePos());
            CheckDistance();
        }
        if (pointer.up && selectedObject) Release();
    }

    /// The pointer's world point 10 units in front of the camera.
    engine::Vector3 MousePos() const {
        return Common::PointerWorld(stepCamera.get(), engine::Input::PrimaryPointer().position, kPointerDepth);
    }

    void CheckDistance() {
        const auto d = PlaneDistance(selectedObject ? selectedObject->transform() : nullptr, activeRenderer.get());
        if (!d) return;
        const auto crossed = CrossRadius(isPlacable, *d, requiredDistance);
        if (crossed && scissorInfo) scissorInfo->RotateScissor2(*crossed);
    }

    // The family solver's plan: carry the scissors onto their spot, then wait for the cut.
    std::optional<SingleController::Stroke> NextStroke() const override {
        if (dataMissing_ || !scissorInfo || !scissorInfo->gameObject()->activeInHierarchy()) return std::nullopt;
        engine::GameObject* scissors = scissorInfo->gameObject();
        if (!scissors->template GetComponent<engine::Collider2D>()) return std::nullopt;
        return SingleController::Stroke{.kind = SingleController::Stroke::Kind::Sweep,
                                        .targets = {engine::Ref<engine::GameObject>(scissors), scissorInfo->moveableScissor},
                                        .passes = 0,
                                        .seconds = 0.0f,
                                        .framesPerTarget = kFramesPerTarget};
    }
    bool Completed() const override {
        const Events* events = scAnimation ? scAnimation->gameObject()->template GetComponent<Events>() : nullptr;
        return events && events->IsLevelCompleted();
    }

protected:
    /// The shared fields, in their declared order.
    template <typename T> static void DescribeDrag(engine::Schema<T>& s) {
        s.template Base<engine::Behaviour>();
        s.Field("activeRenderer", &T::activeRenderer);
        s.Field("isDragging", &T::isDragging);
        s.Field("selectedObject", &T::selectedObject);
        s.Field("lastPosition", &T::lastPosition);
        s.Field("originalRotation", &T::originalRotation);
        s.Field("counter", &T::counter);
        s.Field("lastLayerName", &T::lastLayerName);
        s.Field("requiredDistance", &T::requiredDistance);
        s.Field("componentsLayer", &T::componentsLayer);
        s.Field("stepCamera", &T::stepCamera);
        s.Field("scissorInfo", &T::scissorInfo);
        s.Field("scAnimation", &T::scAnimation);
        s.Field("scissorMove", &T::scissorMove);
    }

    void Awake() override {
        if (scAnimation) scAnimation->speed = 0.0f;  // the cut stands still until the snap
    }

    void Start() override {
        // Cleared at every start, so a flag left by an earlier run cannot snap scissors never brought near.
        isPlacable = false;
        if (!stepCamera) stepCamera = Common::StepCamera();
        const char* missing = !scissorInfo ? "scissorInfo"
                              : !scissorInfo->moveableScissor ? "scissorInfo.moveableScissor"
                              : !scAnimation ? "scAnimation"
                              : !scissorMove ? "scissorMove"
                                             : self().MissingExtra();
        if (missing) {
            dataMissing_ = true;
            engine::LogError("ScissorDragManager on '{}': no {}; the scissors stay put", gameObject()->name, missing);
        }
    }

    void Update() override {
        if (dataMissing_ || Common::InputHeld()) return;
        MoveObject();
    }

    /// The snap's last step: the animated scissors take over and the cutting clip runs.
    void StartCut(const char* loopClip) {
        if (scissorMove) scissorMove->SetActive(true);
        if (scissorInfo) scissorInfo->gameObject()->SetActive(false);
        PlayCuttingLoop(loopClip);
        if (scAnimation) scAnimation->speed = 1.0f;
    }

    /// Snapped scissors cannot be picked again.
    static void DropCollider(engine::GameObject* go) {
        if (auto* collider = go->template GetComponent<engine::Collider2D>()) {
            collider->SetEnabled(false);  // gone at the end of the frame; nothing picks it meanwhile
            engine::Destroy(collider);
        }
    }

private:
    static constexpr float kPointerDepth = 10.0f;  // world units: the gameplay camera sits at z = -10
    static constexpr float kTurnBackSeconds = 0.25f;
    static constexpr float kGoBackSeconds = 0.5f;
    static constexpr int kFramesPerTarget = 12;    // the solver's carry

    Self& self() { return static_cast<Self&>(*this); }

    void Press() {
        engine::Collider2D* hit =
            Common::CameraPick(stepCamera.get(), engine::Input::PrimaryPointer().position, componentsLayer.value);
        if (!hit) return;
        engine::GameObject* go = hit->gameObject();
        if (Self::IsOther(go)) {
            self().PressOther(go);
            return;
        }
        auto* info = go->template GetComponent<Info>();
        if (!info) {
            engine::LogError("ScissorDragManager: '{}' on componentsLayer is not the scissors", go->name);
            return;
        }
        selectedObject = go;
        Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, Self::kPickSfx);
        engine::Transform* t = go->transform();
        lastPosition = engine::Vector2(t->localPosition());
        originalRotation = t->eulerAngles();
        activeRenderer = info->moveableScissor;
        info->EnableDisableAnchorObject(false);
        lastLayerName = SortingLayerOf(go);
        SetSortingLayer(go, info->scessor2.get(), kPickedLayer);
        isDragging = true;
    }

    void Release() {
        isDragging = false;
        engine::GameObject* go = selectedObject.get();
        if (Self::IsOther(go)) return;
        auto* info = go->template GetComponent<Info>();
        engine::Transform* blade = info ? info->scessor2.get() : nullptr;
        if (isPlacable) {
            self().PlaceItemOnRequiredPlace();
            SetSortingLayer(go, blade, lastLayerName);
            selectedObject = nullptr;
            return;
        }
        SetSortingLayer(go, blade, lastLayerName);
        engine::Transform* t = go->transform();
        engine::tweens::Kill(t);
        engine::tweens::Rotate(t, originalRotation, kTurnBackSeconds);
        const engine::Ref<Self> me(&self());
        const engine::Ref<Info> home(info);
        engine::tweens::LocalMove(t, engine::Vector3(lastPosition.x, lastPosition.y, 0.0f), kGoBackSeconds)
            .OnComplete([me, home] {
                if (home) home->EnableDisableAnchorObject(true);
                if (me) me->selectedObject = nullptr;
            });
    }

    bool dataMissing_ = false;
};

}  // namespace Velmora::Trickset::Scissors
