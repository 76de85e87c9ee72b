#pragma once
// The slot-drag template's shared core: a level shows loose items, each with the one place (its
// slot) where it belongs; the player drags them one at a time, an item released close enough to
// its slot snaps in, and the level completes when the goal count is reached. A release elsewhere
// is no failure (the item stays, jumps back or glides back).
//
// How a level copy uses it (levels/drag/NailPaint is the smallest whole example)
// ------------------------------------------------------------------------------
// 1. The record on each item: one line over SlotDragItemInfo (SlotDragItemInfo.h), whose string
//    names the record's fields in the copy's order and spelling:
//      class NailInfo : public SlotDragItemInfo<"nailID nailObj"> {};
// 2. The manager, in the level's namespace under the level's name, over SlotDragCopy<Record>
//    (SlotDragCopy.h: the `nailInfos` list, the record hooks, `GetInfo`/`getInfo`,
//    `assignObjects`), with the copy's row of the template tables as its constructor:
//      NailsDragManager() : SlotDragCopy({.miss = SlotMiss::JumpBack, .useEndEase = false, ...}) {}
//    The row's last fields are the starting values of the tuning fields (`requiredDistance`,
//    `endEase`, `endDelay`, `popDuration`, `popScale`). A copy whose ease or delay is fixed leaves
//    that name out of its field list, so the level data cannot change it.
// 3. Its `Describe` is its field list, in its order and spelling (`_counter`, `stepCamera`, ...),
//    over the names the kit offers (`Fields`, below; a copy adds its own members to the table):
//      static void Describe(engine::Schema<NailsDragManager>& s) {
//          Fields<NailsDragManager>().Declare(s, "activeRenderer isDragging ... getInfo()");
//      }
//    Only the fields named there load from data and survive Instantiate.
// 4. Override what differs: PickStarted (mouth, pick clip, ...), MissStarted, PlacementClip (a
//    clip chosen per item), Landed (record extras: swap to the slot picture, ChangeLayer, ...),
//    LandingSeconds (with landing tweens of its own), GoalReached (equality instead of at-least),
//    or whole steps: PickItem, CheckDistance, Miss, PlaceItemOnRequiredPlace, StartPlacementTweens.
//    A copy whose list has a name of its own (`lunchBoxInfos`) derives from SlotDragManager itself
//    and answers the three record hooks IsItem, SlotOf and ListCount.
// 6. No solution of its own: the family's solver (SlotDragSolver.cpp) plays every copy. The
//    scaffold (`newlevel slotdrag <Level>`) writes a copy with the plainest row.
// 5. `Types.h` lists the SFX enumeration, the record and the manager; their data names come from
//    the qualified C++ names ("Velmora.Trickset.<Level>.<Manager>").
//
// The row (SlotDragOptions):
// - pick turn: `pickTurn` Never / WhenRotateOnTouch (the `isRotateOnTouch` field) / Always, to world
//   angles (0, 0, `pickTurnDegrees`) in 0.25 s with `pickTurnEase`;
// - pick scale: `pickScale` (0: none) in 0.25 s with `pickScaleEase`; a copy with a pick scale
//   tweens the scale back to 1 at placement;
// - picked layer: `pickLayer` Picked (old layer and order recorded, "Spoon" items excepted unless
//   `liftSpoons`), TopSharpen (no record), Keep;
// - miss: `miss` Stay (scale back to 1 in 0.25 s OutQuad; with isRotateOnTouch a local turn to the
//   slot's angles), JumpBack (at once to the pick point with z 0), GlideWorld / GlideLocal (to the
//   pick point in `glideSeconds`, OutQuad, scale back to 1);
// - place ease: `useEndEase` (the `endEase` field) or the fixed `placeEase`; `hideSlot` hides the
//   slot object at placement; `removeBody` removes the item's rigid body with its collider;
//   `releaseSlotAtPlacement` lets go of the slot when the placement starts; `keepParent` leaves the
//   placed item under its parent (KeptParentSlotDrag.h); `restoreLayerOnLanding` puts `lastLayerName` back when the landing
//   ends; `placementChannel` and `placementClip` are the placement clip's channel and name;
// - goal: `fixedGoal` (0: ListCount()); `resetCounterAtGoal`;
// - end delay: `useEndDelay` (the `endDelay` field) or `fixedEndDelay`;
// - completion: `completion` Request (onDisableUI, then ScheduleLevelComplete(this, delay)) or
//   EventOnly (onLevelComplete at once); `raiseOnComplete` raises the `onComplete` field first;
// - background: `scaleBackground` sets `bg` to local scale 2 at completion;
// - pop: PopObject(target), with `popScale` and `popDuration`;
// - haptic: a medium pulse at every placement (always);
// - camera: `cameraField` false reads GameManager::instance->mainCamera each time (no fallback);
//   true uses the `stepCameraField` member, taken from GameManager when the level starts if unset;
// - input gate: GameBase::isInputDisabled, GameBase::isInternetPanel and, with `interfaceTest`,
//   EventsManager::IsPointerOverUI() skip the frame.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "framework/sound/AudioSources.h"

namespace Velmora::Trickset {

/// Whether a pick turns the item.
enum class SlotPickTurn { Never, WhenRotateOnTouch, Always };
/// Which sorting layer a held item is lifted to.
enum class SlotPickLayer { Picked, TopSharpen, Keep };
/// What a release away from the slot does.
enum class SlotMiss { Stay, JumpBack, GlideWorld, GlideLocal };
/// How the goal ends the level.
enum class SlotCompletion { Request, EventOnly };

/// A copy's row of the template tables, written as designated initializers in the copy's
/// constructor; a field left out keeps the default here (the plainest copy's choice).
struct SlotDragOptions {
    /// Pick turn, to (0, 0, pickTurnDegrees) in degrees, with its ease; 0.25 s.
    SlotPickTurn pickTurn = SlotPickTurn::Never;
    float pickTurnDegrees = 25.0f;
    engine::Ease pickTurnEase = engine::Ease::OutBounce;
    /// Uniform pick scale (0: none, and no scale tween at placement) and its ease; 0.25 s.
    float pickScale = 0.0f;
    engine::Ease pickScaleEase = engine::Ease::OutBounce;
    /// The lift of a held item; "Spoon" items are not lifted unless liftSpoons.
    SlotPickLayer pickLayer = SlotPickLayer::Picked;
    bool liftSpoons = false;
    /// The miss form; seconds of the glide forms.
    SlotMiss miss = SlotMiss::Stay;
    float glideSeconds = 0.25f;
    /// Placement ease: the endEase field, or the fixed placeEase.
    bool useEndEase = true;
    engine::Ease placeEase = engine::Ease::OutBounce;
    /// The slot object is hidden at placement.
    bool hideSlot = false;
    /// The item's 2D rigid body, if any, is removed with its collider at placement.
    bool removeBody = false;
    /// activeRenderer and isPlacable are cleared when a placement starts, not when its landing
    /// ends (an item picked during a landing keeps its own slot).
    bool releaseSlotAtPlacement = false;
    /// The placed item keeps its parent (else it goes under the slot's parent, world position kept).
    bool keepParent = false;
    /// lastLayerName goes back on the item when its landing ends ("Spoon" items excepted).
    bool restoreLayerOnLanding = false;
    /// Channel and name of the placement clip (under "Sounds/Gameplay/").
    Velmora::Core::AudioSources placementChannel = Velmora::Core::AudioSources::gameplaySounds2;
    const char* placementClip = "shoeDrop";
    /// Fixed goal count of landings; 0 uses ListCount().
    int fixedGoal = 0;
    /// counter goes back to 0 when the goal is reached.
    bool resetCounterAtGoal = true;
    /// Completion delay: the endDelay field, or fixedEndDelay (seconds).
    bool useEndDelay = true;
    float fixedEndDelay = 1.0f;
    SlotCompletion completion = SlotCompletion::Request;
    /// Raise the onComplete field at the goal, before the interface is hidden.
    bool raiseOnComplete = false;
    /// Set bg to local scale (2, 2, 2) at the goal.
    bool scaleBackground = false;
    /// The camera is the stepCameraField member (true) or GameManager's main camera (false).
    bool cameraField = false;
    /// The interface test is part of the input gate.
    bool interfaceTest = true;

    // Starting values of the tuning fields of the same names (the level data may change those
    // the copy declares).
    /// World units; placeable strictly below.
    float requiredDistance = 0.5f;
    engine::Ease endEase = engine::Ease::OutQuad;
    /// Seconds.
    float endDelay = 1.0f;
    /// Seconds of the pop, and its scale factor.
    float popDuration = 0.15f;
    float popScale = 1.1f;
};

/// The slot-drag manager's shared behaviour; each level derives its own named copy (see above).
class SlotDragManager : public engine::Behaviour {
public:
    /// The held item's slot object; cleared when a landing ends or on a miss.
    engine::Ref<engine::GameObject> activeRenderer;
    /// An item is held and follows the pointer.
    bool isDragging = false;
    /// The held item.
    engine::Ref<engine::GameObject> selectedItem;
    /// The held item's world x and y at the pick.
    engine::Vector2 lastPosition{0, 0};
    /// Placements started (back to 0 at the goal with resetCounterAtGoal).
    int counter = 0;
    /// The held item's sorting order and layer before the lift.
    int lastSortingOrder = 0;
    std::string lastLayerName;
    /// Background scaled up at completion (copies with scaleBackground).
    engine::Ref<engine::GameObject> bg;
    /// Placeable while the planar distance to the slot is strictly below this (world units).
    float requiredDistance = 0.5f;
    /// The physics layers on which a press picks an item.
    engine::LayerMask componentsLayer;
    /// Result of the last distance test.
    bool isPlacable = false;
    /// Pick turn on (with SlotPickTurn::WhenRotateOnTouch) and the matching turn on a miss.
    bool isRotateOnTouch = false;
    /// Ease of the placement tweens (with useEndEase).
    engine::Ease endEase = engine::Ease::OutQuad;
    /// Seconds handed to the completion request (with useEndDelay).
    float endDelay = 1.0f;
    /// The pop of PopObject: seconds and scale factor.
    float popDuration = 0.15f;
    float popScale = 1.1f;
    /// Raised at the goal before the interface is hidden (with raiseOnComplete).
    engine::SceneEvent onComplete;
    /// The camera field of the copies with cameraField.
    engine::Ref<engine::Camera> stepCameraField;

    /// The copy's row; given to the constructor.
    const SlotDragOptions options;

    /// A loose item and the slot it would land on now.
    struct Piece {
        engine::GameObject* item = nullptr;
        engine::GameObject* slot = nullptr;
    };
    /// Every active item under the level object that can still be picked (it keeps its 2D
    /// collider) and has a slot, in hierarchy order: what a player still has to place.
    std::vector<Piece> LoosePieces() const;
    /// Landings that complete the level (fixedGoal, else ListCount()).
    int GoalCount() const;
    /// Game seconds from the release of the goal's last landing to the completion event: the
    /// landing (LandingSeconds), plus the requested delay unless the copy raises the event at once;
    /// a copy that finishes with a sequence of its own gives its length.
    virtual float CompletionSeconds() const;
    /// Seconds the level data adds to the finish (a sequence of its frames, say), on top of what
    /// the code gives; the solver adds the live copy's to a fresh copy's CompletionSeconds().
    virtual float DataSequenceSeconds() const { return 0.0f; }

    /// What a copy's field list may name: every template field under its data name
    /// ("stepCamera" for stepCameraField) and the scene-callable operations.
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        using M = SlotDragManager;
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field("activeRenderer", &M::activeRenderer)
            .Field("isDragging", &M::isDragging)
            .Field("selectedItem", &M::selectedItem)
            .Field("lastPosition", &M::lastPosition)
            .Field("counter", &M::counter)
            .Field("lastSortingOrder", &M::lastSortingOrder)
            .Field("lastLayerName", &M::lastLayerName)
            .Field("bg", &M::bg)
            .Field("requiredDistance", &M::requiredDistance)
            .Field("componentsLayer", &M::componentsLayer)
            .Field("isPlacable", &M::isPlacable)
            .Field("isRotateOnTouch", &M::isRotateOnTouch)
            .Field("endEase", &M::endEase)
            .Field("endDelay", &M::endDelay)
            .Field("popDuration", &M::popDuration)
            .Field("popScale", &M::popScale)
            .Field("onComplete", &M::onComplete)
            .Field("stepCamera", &M::stepCameraField)
            .Method("MoveObject", &M::MoveObject)
            .Method("CheckDistance", &M::CheckDistance)
            .Method("PlaceItemOnRequiredPlace", &M::PlaceItemOnRequiredPlace)
            .Method("PopObject", &M::PopObject);
        return t;
    }

    /// The camera used for the pointer (see SlotDragOptions::cameraField); may be null.
    engine::Camera* stepCamera() const;

    /// One frame of pointer handling: press (pick), held (follow + distance), release.
    virtual void MoveObject();
    /// The pointer's screen point at depth 10 in world space through stepCamera().
    virtual engine::Vector3 MousePos() const;
    /// isPlacable = planar distance from the held item to activeRenderer < requiredDistance.
    virtual void CheckDistance();
    /// Places the held item on its slot: collider removed, haptic, clip, counter, re-parent,
    /// tweens; the landing ends in FinishLanding.
    virtual void PlaceItemOnRequiredPlace();
    /// Scales the object to popScale times its scale and back once in popDuration (OutQuad);
    /// nothing for a missing or inactive object.
    void PopObject(engine::GameObject* targetObject);

protected:
    /// The copy's row; also the starting values of the tuning fields.
    explicit SlotDragManager(const SlotDragOptions& row);

    void Start() override;
    void Update() override;

    // ---- record hooks (every copy) ----
    /// True when the object carries the copy's item record.
    virtual bool IsItem(engine::GameObject* item) const = 0;
    /// The object of the item's slot, or null.
    virtual engine::GameObject* SlotOf(engine::GameObject* item) const = 0;
    /// Count of the copy's item list (the goal unless fixedGoal).
    virtual int ListCount() const = 0;

    // ---- optional hooks ----
    /// At a pick, after selectedItem and lastPosition are set, before the pick effects.
    virtual void PickStarted(engine::GameObject* /*item*/) {}
    /// At a miss, before the miss form runs.
    virtual void MissStarted(engine::GameObject* /*item*/) {}
    /// The clip name of a placement (played on placementChannel from "Sounds/Gameplay/").
    virtual std::string PlacementClip(engine::GameObject* /*item*/) const { return options.placementClip; }
    /// When a landing ends, after activeRenderer and isPlacable are cleared and the layer put back.
    virtual void Landed(engine::GameObject* /*item*/, engine::GameObject* /*slot*/) {}
    /// At the goal, after the counter reset and background, before the completion.
    virtual void GoalExtras() {}
    /// Whether the goal is reached (default counter >= the goal count).
    virtual bool GoalReached() const;
    /// Seconds from a placement to the end of its landing (a copy with its own landing tweens
    /// gives their length).
    virtual float LandingSeconds() const;

    // ---- whole steps a copy may replace ----
    /// The pick of a hit item: selectedItem, lastPosition, effects, activeRenderer, lift, isDragging.
    virtual void PickItem(engine::GameObject* item);
    /// The release away from the slot (options.miss).
    virtual void Miss(engine::GameObject* item);
    /// The placement tweens; must call FinishLanding(item, slot) once when they end.
    virtual void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot);

    // ---- helpers for copies ----
    /// The end of a landing: clears activeRenderer and isPlacable, optional layer restore,
    /// Landed(), then the goal test and completion.
    void FinishLanding(engine::GameObject* item, engine::GameObject* slot);
    /// counter reset, background, GoalExtras, onComplete, then the request or the event.
    void CompleteLevel();
    /// Plays a clip through the sound service from "Sounds/Gameplay/", not looped.
    static void PlayGameplayClip(Velmora::Core::AudioSources channel, const std::string& clip);
    /// Removes the item's 2D collider (and nothing else).
    static void RemoveCollider(engine::GameObject* item);
    /// True when the item's name contains "Spoon" and spoons are not lifted.
    bool IsUnlifted(engine::GameObject* item) const;
    /// Puts lastLayerName back on the item's sprite renderer (not for an unlifted item).
    void RestoreLayer(engine::GameObject* item) const;
    /// The placement ease (endEase or the fixed one).
    engine::Ease PlaceEase() const { return options.useEndEase ? endEase : options.placeEase; }
};

}  // namespace Velmora::Trickset
