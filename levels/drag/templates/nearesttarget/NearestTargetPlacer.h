#pragma once
// The nearest-target placement template's shared drag: a list of records (one per piece, each
// with a movable transform, a pick collider, an optional shadow and its own target), read
// touch-first one drag at a time; the level resolves each release itself.
//
// How a level uses it (levels/drag/CapybaraTower is the fullest copy, levels/drag/CupSize a
// simpler one): its handler derives from NearestTargetPlacer<Handler, Item>, keeps the fields
// `capybaras`, `activeFingerId`, `dragOffset`, `isResolvingDrop`, `levelCompleted` in its own
// field list, and supplies
//   void OnPicked(Item& item);     // after the pick: its shadow hidden, tweens killed (sound, order)
//   void ResolveDrop(Item& item);  // the release
// and declares its field list in its own order over the names the kit offers:
//   Fields<Handler>().Field("popHeight", &Handler::popHeight).Declare(s, "capybaras targetPoints ...");
// The record supplies IsReady(), IsPlacedCorrectly(), SortingOrder(), PickCollider(),
// MovableTransform(), KillTweens() and SetShadowActive(bool).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/data/OptionalValueOps.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset {

template <typename Handler, typename Item>
class NearestTargetPlacer : public engine::Behaviour {
public:
    /// The pieces in list order; an empty slot is a null entry of the data.
    std::vector<std::optional<Item>> capybaras;
    /// The target points (scene data).
    std::vector<engine::Ref<engine::Transform>> targetPoints;
    /// World units; a distance equal to it still counts.
    float snapDistance = 0.6f;
    /// The move onto a target: seconds and ease.
    float snapDuration = 0.2f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    /// The slide back to the start pose: seconds and ease.
    float returnDuration = 0.3f;
    engine::Ease returnEase = engine::Ease::OutQuad;
    /// Seconds from the finish to the completion.
    float levelCompleteDelay = 0.35f;
    /// Raised once when every piece is placed.
    engine::SceneEvent onAllCapybarasPlaced;
    /// The clip of a correct placement (under "Sounds/Gameplay/"; blank plays nothing).
    Velmora::Core::AudioSources correctSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string correctSoundName = "Correct";
    /// Finger of the drag: a touch's id, -1 for the mouse or when nothing is held.
    int activeFingerId = Common::kMouseFinger;
    /// The piece held (an entry of `capybaras`, which the level never resizes), or null.
    Item* activeCapybara = nullptr;
    /// Piece minus pointer at the pick, x and y (world units).
    engine::Vector3 dragOffset{0.0f};
    /// True from a release until its tweens have ended: no input meanwhile.
    bool isResolvingDrop = false;
    bool levelCompleted = false;

    /// What a copy's field list may name: the fields above.
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        using P = NearestTargetPlacer;
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field("capybaras", &P::capybaras)
            .Field("targetPoints", &P::targetPoints)
            .Field("snapDistance", &P::snapDistance)
            .Field("snapDuration", &P::snapDuration)
            .Field("snapEase", &P::snapEase)
            .Field("returnDuration", &P::returnDuration)
            .Field("returnEase", &P::returnEase)
            .Field("levelCompleteDelay", &P::levelCompleteDelay)
            .Field("onAllCapybarasPlaced", &P::onAllCapybarasPlaced)
            .Field("correctSoundSource", &P::correctSoundSource)
            .Field("correctSoundName", &P::correctSoundName);
        return t;
    }

    /// GameManager's main camera, or null without a gameplay controller (no fallback).
    engine::Camera* InputCamera() const { return Common::StepCamera(); }

    /// Of the present, unplaced, ready entries with a pick collider containing the point, the one
    /// with the highest sorting order (the earlier on a tie); null when none.
    Item* FindTopMostCapybara(engine::Vector2 worldPosition) {
        Item* best = nullptr;
        for (std::optional<Item>& entry : capybaras) {
            if (!entry || entry->IsPlacedCorrectly() || !entry->IsReady()) continue;
            engine::Collider2D* pick = entry->PickCollider();
            if (!pick || !pick->OverlapPoint(worldPosition)) continue;
            if (!best || entry->SortingOrder() > best->SortingOrder()) best = &*entry;
        }
        return best;
    }

protected:
    void Update() override {
        if (Common::InputHeld() || levelCompleted) return;
        if (EventsManager::IsPointerOverUI() || isResolvingDrop) return;
        Common::ReadTouchFirst(activeFingerId,
                               {.begin = [this](engine::Vector2 p, int finger) { TryBeginDrag(p, finger); },
                                .update = [this](engine::Vector2 p) { UpdateDrag(p); },
                                .end = [this] { EndDrag(); },
                                .holding = [this] { return activeCapybara != nullptr; }});
    }

    /// False without an input camera; else the camera's world point of (x, y, 0), its x and y.
    bool TryGetWorldPoint(engine::Vector2 screenPosition, engine::Vector2& worldPoint) const {
        worldPoint = engine::Vector2(0.0f);
        engine::Camera* camera = InputCamera();
        if (!camera) return false;
        worldPoint = engine::Vector2(camera->ScreenToWorldPoint(engine::Vector3(screenPosition, 0.0f)));
        return true;
    }

    void TryBeginDrag(engine::Vector2 screenPosition, int fingerId) {
        if (activeCapybara) return;
        engine::Vector2 point;
        if (!TryGetWorldPoint(screenPosition, point)) return;
        Item* picked = FindTopMostCapybara(point);
        if (!picked) return;
        activeCapybara = picked;
        activeFingerId = fingerId;
        const engine::Vector3 at = picked->MovableTransform()->position();
        dragOffset = engine::Vector3(at.x - point.x, at.y - point.y, 0.0f);
        picked->KillTweens();
        picked->SetShadowActive(false);
        static_cast<Handler*>(this)->OnPicked(*picked);
    }

    void UpdateDrag(engine::Vector2 screenPosition) {
        engine::Vector2 point;
        if (!activeCapybara || !TryGetWorldPoint(screenPosition, point)) return;
        engine::Transform* t = activeCapybara->MovableTransform();
        t->SetPosition(engine::Vector3(point.x + dragOffset.x, point.y + dragOffset.y, t->position().z));
    }

    void EndDrag() {
        Item* released = activeCapybara;
        ClearActiveCapybara();
        if (released) static_cast<Handler*>(this)->ResolveDrop(*released);
    }

    /// The start of the finish, once: false while done already or while a present piece is
    /// unplaced (empty slots never count); else levelCompleted, onAllCapybarasPlaced, the
    /// interface hidden, and true (the level's own finish follows).
    bool BeginFinish() {
        if (levelCompleted) return false;
        for (const std::optional<Item>& entry : capybaras)
            if (entry && !entry->IsPlacedCorrectly()) return false;
        levelCompleted = true;
        onAllCapybarasPlaced.Invoke();
        EventsManager::onDisableUI();
        return true;
    }

    /// A clip from "Sounds/Gameplay/" on the channel, not looping; a blank name plays nothing.
    static void PlayGameplaySound(Velmora::Core::AudioSources channel, const std::string& clipName) {
        Common::PlayGameplaySfx(channel, clipName);
    }

    void ClearActiveCapybara() {
        activeCapybara = nullptr;
        activeFingerId = Common::kMouseFinger;
        dragOffset = engine::Vector3(0.0f);
    }
};

}  // namespace Velmora::Trickset
