#pragma once
// The trigger-sort template's shared core: like slot drag, loose items are dragged one at a time
// onto holders (sockets, trays, wounds, hangers, a box), but no distance test and no slot named in
// a record decide a drop: the 2D trigger contacts between the moved item (or a trigger child of
// it) and the holders do, while the item is carried. The engine's own overlap pass delivers them
// for transform-moved items and static holders alike, and an exit when a collider is removed.
//
// How a level copy uses it
// ------------------------
// 1. The item component, over TriggerSortItem (TriggerSortItem.h), in the level's namespace under
//    its design name: `Accepts(other)` says which colliders are holders for it, `Home()` which
//    holder a player should bring it to (the solver and the thumb lint use it). The base rule sets
//    the manager's shared flag and the item's `target` on enter or stay (the item's row) and
//    clears the flag on leaving; a copy with a rule of its own overrides the Contact* hooks.
//    A trigger child forwards its contacts with TriggerSortRelay. An item dragged by a parent (a
//    bulb inside its draggable object) answers Grip() with that parent; Done() says it counts.
// 2. A copy whose holders decide (they snap an item that rests in them) puts a TriggerSortHolder
//    on each holder and answers `DropTarget` with none.
// 3. The manager over TriggerSortManager with the copy's row (TriggerSortOptions) as its
//    constructor and its field list (`Fields<Copy>().Declare(s, "...")`) in its own spelling; the
//    shared flag is offered as "isPlacable" (a copy spelling it otherwise adds its own name).
//    Override what differs: PickStarted, MousePos (limits), DropTarget, PlacePoint,
//    StartPlacementTweens, Landed, MissStarted, GoalCount, CompletionOwner, or the whole Release.
// 4. No solution of its own: the family's solver (TriggerSortSolver.cpp) drags each loose item to
//    its Home().
//
// The shared flag: one bool on the manager for all items. A contact of any item writes it and a
// leave clears it, so a flag left set by one item (no leave yet) makes the next release
// placeable; that is the template's own behaviour and copies keep it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace Velmora::Trickset {

class TriggerSortItem;

/// Which sorting layer a held item is lifted to.
enum class TriggerPickLayer { Picked, TopSharpen, Keep };
/// What a release that places nothing does.
enum class TriggerMiss { Stay, GlideBack };

/// A copy's row, written as designated initializers in its constructor.
struct TriggerSortOptions {
    /// The camera is the stepCamera field (taken from GameManager when the level starts if unset)
    /// or GameManager's main camera, read each time.
    bool cameraField = false;
    /// The interface test is part of the input gate.
    bool interfaceTest = true;
    TriggerPickLayer pickLayer = TriggerPickLayer::TopSharpen;
    /// Miss form; GlideBack takes glideSeconds with the item's colliders off, then the layer
    /// "Picked" (with liftAfterGlide).
    TriggerMiss miss = TriggerMiss::Stay;
    float glideSeconds = 0.5f;
    bool liftAfterGlide = true;
    /// Input is held back while an item glides back.
    bool pauseWhileGliding = false;
    /// lastPosition is the item's local x, y and the glide back a local move to (x, y, 0); else
    /// world x, y with the item's z kept.
    bool localPositions = false;
    /// Placement move to the holder: seconds and ease.
    float placeSeconds = 0.5f;
    engine::Ease placeEase = engine::Ease::OutBack;
    /// Channel and name of the placement clip (none: silent).
    Velmora::Core::AudioSources placementChannel = Velmora::Core::AudioSources::gameplaySounds2;
    const char* placementClip = "";
    /// Landings that complete the level; 0 means every item under the level object.
    int fixedGoal = 0;
    /// Seconds handed to the completion request.
    float endDelay = 1.5f;
};

/// The trigger-sort manager's shared behaviour; each level derives its own named copy.
class TriggerSortManager : public engine::Behaviour {
public:
    /// The held object: the item's own, or the draggable parent a press picked it by.
    engine::Ref<engine::GameObject> selectedItem;
    /// An item is held and follows the pointer.
    bool isDragging = false;
    /// The physics layers on which a press picks an item.
    engine::LayerMask componentsLayer;
    /// The camera field of the copies with cameraField.
    engine::Ref<engine::Camera> stepCameraField;
    /// The shared flag: a release may place the held item on its remembered target.
    bool isPlacable = false;
    /// Placements started.
    int counter = 0;
    /// The held item's x and y at the pick (local with localPositions, else world).
    engine::Vector2 lastPosition{0, 0};
    /// The held item's sorting layer before the lift.
    std::string lastLayerName;

    const TriggerSortOptions options;

    /// A loose item and the holder it belongs on.
    struct Piece {
        TriggerSortItem* item = nullptr;
        engine::GameObject* home = nullptr;
        /// What a press picks and the pointer carries (the item's Grip()).
        engine::GameObject* grip = nullptr;
    };
    /// Every active item under the level object that is not Done(), whose grip a press can pick
    /// and that has a home, in hierarchy order.
    std::vector<Piece> LoosePieces() const;
    /// Landings that complete the level (fixedGoal, else every item under the level object).
    virtual int GoalCount() const;
    /// Game seconds from the release of the last landing to the completion event.
    virtual float CompletionSeconds() const { return options.placeSeconds + options.endDelay; }
    /// True while an item glides back (input is paused then with pauseWhileGliding).
    bool gliding() const;

    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        using M = TriggerSortManager;
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field("selectedItem", &M::selectedItem)
            .Field("isDragging", &M::isDragging)
            .Field("componentsLayer", &M::componentsLayer)
            .Field("stepCamera", &M::stepCameraField)
            .Field("isPlacable", &M::isPlacable)
            .Field("counter", &M::counter)
            .Field("lastPosition", &M::lastPosition)
            .Field("lastLayerName", &M::lastLayerName)
            .Method("MoveObject", &M::MoveObject);
        return t;
    }

    /// The pointer's camera (see TriggerSortOptions::cameraField); may be null.
    engine::Camera* stepCamera() const;
    /// One frame of pointer handling: press (pick), held (follow), release (decision).
    virtual void MoveObject();
    /// The pointer's screen point at depth 10 in world space; copies add their limits.
    virtual engine::Vector3 MousePos() const;
    /// Places the item on the holder: colliders off, haptic, clip, counter, tweens, landing.
    /// Nothing for an item already placed.
    void PlaceItem(TriggerSortItem* item, engine::GameObject* holder);

protected:
    explicit TriggerSortManager(const TriggerSortOptions& row) : options(row) {}

    void Start() override;
    void Update() override;

    // ---- hooks ----
    /// True while the copy holds input back for reasons of its own (on top of the gate).
    virtual bool InputPaused() const { return options.pauseWhileGliding && gliding(); }
    /// After selectedItem (the picked object), lastPosition and the lift are set.
    virtual void PickStarted(TriggerSortItem* /*item*/) {}
    /// The holder a release places the item on, or none for a miss (default: the item's target
    /// while the shared flag is set).
    virtual engine::GameObject* DropTarget(TriggerSortItem* item);
    /// A release with no placement, before the miss form runs.
    virtual void MissStarted(TriggerSortItem* /*item*/) {}
    /// Where the placed item goes (default the holder's world position, z kept).
    virtual engine::Vector3 PlacePoint(TriggerSortItem* item, engine::GameObject* holder) const;
    /// The placement tweens; must call FinishLanding(item, holder) once when they end.
    virtual void StartPlacementTweens(TriggerSortItem* item, engine::GameObject* holder);
    /// When a landing ends, before the goal test.
    virtual void Landed(TriggerSortItem* /*item*/, engine::GameObject* /*holder*/) {}
    /// The object the completion request is tied to (default the manager).
    virtual engine::Component* CompletionOwner(TriggerSortItem* /*item*/) { return this; }
    /// Whether the goal is reached (default counter >= GoalCount()).
    virtual bool GoalReached() const { return counter >= GoalCount(); }

    // ---- helpers ----
    /// The end of a landing: Landed, then the goal test and one completion request.
    void FinishLanding(TriggerSortItem* item, engine::GameObject* holder);
    /// onDisableUI, then ScheduleLevelComplete(owner, endDelay); once per run.
    void CompleteLevel(engine::Component* owner);
    /// Turns every 2D collider of the item and its children on or off.
    static void SetColliders(engine::GameObject* item, bool on);
    /// The pointer kept on the screen (x in [0, width], y in [0, height - 20] pixels), at depth 10
    /// in world space: the carry point of the copies that keep a carried item on screen.
    engine::Vector3 ScreenClampedPointer() const;
    /// Plays a gameplay clip looped on a channel (nothing without the sound service).
    static void PlayLoop(Velmora::Core::AudioSources channel, const std::string& clip);
    /// True when a 3D ray from `from` towards `to`, as long as their distance, hits a box on
    /// `floorLayer` (the floor guard of a carried item).
    static bool CrossesFloor(engine::Vector3 from, engine::Vector3 to, const engine::LayerMask& floorLayer);

    /// A release with an item held: the item on DropTarget, else MissStarted and the miss form.
    /// A copy whose release decides otherwise replaces it.
    virtual void Release(TriggerSortItem* item);

private:
    void PickItem(TriggerSortItem* item, engine::GameObject* picked);
    void GlideBack(TriggerSortItem* item);
    std::vector<engine::TweenHandle> glides_;
    bool completionRequested_ = false;
};

}  // namespace Velmora::Trickset
