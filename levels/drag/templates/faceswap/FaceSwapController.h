#pragma once
// The face-swap copies of the level controller: slots (pictures, screens, bodies) that each hold
// one face, the faces mixed up. A face dragged onto another slot trades places with that slot's
// face; a drop near no other face-holding slot sends it home. The level is won once every slot
// holds its own face; there is no wrong move.
//
// A copy is its slot record (over FaceSwapSlot, its fields declared under its own names), its
// face tag (over FaceSwapTag) and its controller over FaceSwapCopy<Slot, Tag>, which sets its row
// (FaceSwapOptions) and defaults in its constructor and declares its fields in its Describe. A face that is still moving (a swap or a way home) is neither picked nor swapped
// with: two swaps over one face in flight would list that face twice and lose another.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset {

/// How a held face follows the pointer.
TRICKSET_ENUM(DragConstraintMode, Free = 0, FixedY = 1, FixedX = 2)

/// How a copy finds the face under the pointer.
enum class FaceSwapPick {
    ColliderElseBounds,  ///< the face's 2D collider, else its sprite's bounds
    CentreWithin,        ///< the face whose centre lies within FaceSwapOptions::pickRadius
};

/// How a copy draws the held face on top.
enum class FaceSwapRaise {
    OwnRendererTo,   ///< the face's own renderer, set to dragSortingOrder
    EveryRendererBy, ///< every renderer under the face, dragSortingOrder added to each
};

/// When a slot's face counts as its own.
enum class FaceSwapMatch {
    TrimmedIgnoringCase,  ///< both ids trimmed, non-empty and equal ignoring letter case
    Exact,                ///< the ids equal as written (an empty id never matches)
};

/// The row of a face-swap copy.
struct FaceSwapOptions {
    FaceSwapPick pick = FaceSwapPick::ColliderElseBounds;
    /// World units, for FaceSwapPick::CentreWithin.
    float pickRadius = 0.6f;
    FaceSwapRaise raise = FaceSwapRaise::OwnRendererTo;
    FaceSwapMatch match = FaceSwapMatch::TrimmedIgnoringCase;
    /// Checks the layout when the level starts (a solved layout completes without a move).
    bool checkAtStart = true;
    /// The controller's name and its slot list's, as the copy's messages name them.
    const char* controllerName = "SwapLevelController";
    const char* listName = "swappables";
    /// The copy's own set-up warnings (slot by slot: anchor, face, tag, wanted id), naming its
    /// face tag `tagName`.
    bool setupWarnings = false;
    const char* tagName = "SwapTag";
};

/// A slot of a face-swap copy.
struct FaceSwapSlot {
    /// The anchor: where a face sits, and the parent of the face it holds.
    engine::Ref<engine::Transform> transform;
    /// The face in this slot now.
    engine::Ref<engine::Transform> face;
    /// Where the face sits relative to the anchor (local units).
    engine::Vector3 faceOffset{0.0f};
    /// The id of the face that belongs here.
    std::string correctId;
    /// A locked slot is neither picked from nor swapped with; every slot locks at the win.
    bool isLocked = false;
    /// The renderers raised while the face is held, and their orders before the raise.
    std::vector<engine::Ref<engine::SpriteRenderer>> raisedRenderers;
    std::vector<int> raisedOrders;
    /// The face renderer's order before it was raised (the first raised renderer's).
    int storedOrder = 0;
};

class FaceSwapController : public ControllerCopy {
public:
    /// How a held face follows the pointer (a field of copies that offer it; fixed in the others).
    DragConstraintMode dragConstraintMode = DragConstraintMode::FixedY;
    /// Uniform scale of a held face.
    float pickupScale = 1.15f;
    /// Seconds of the swap moves and of the way home.
    float swapDuration = 0.25f;
    /// How near (world units, 2D) a slot's anchor the dropped face must be.
    float dropDistance = 1.2f;
    /// Order of the held face, or the amount added (FaceSwapRaise::EveryRendererBy).
    int dragSortingOrder = 5000;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    std::string interactSfxName;
    std::string replaceSfxName;
    std::string completeSfxName;
    /// Raised at the win, before the interface is hidden.
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    /// Index of the slot whose face is held (-1: none).
    int dragging = -1;
    engine::Vector3 dragOriginalPos{0.0f};
    engine::Vector3 dragOffset{0.0f};
    float dragFixedX = 0.0f;
    float dragFixedY = 0.0f;
    /// Slots found correct by the last check.
    int correctCount = 0;
    bool isComplete = false;

    /// The slots in the order that decides picks and ties.
    virtual int SlotCount() const = 0;
    virtual FaceSwapSlot* SlotAt(int index) = 0;
    const FaceSwapSlot* SlotAt(int index) const { return const_cast<FaceSwapController*>(this)->SlotAt(index); }
    /// The id on `face`'s tag; null when it carries no tag.
    virtual const std::string* FaceId(const engine::Transform& face) const = 0;

    /// Whether slot `index` holds its own face.
    bool IsCorrect(int index) const;
    /// True while the face is moving (a swap or its way home).
    static bool Moving(const engine::Transform* face);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return swapDuration + kCompleteAfterCheck + completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return correctCount; }
    bool LevelDone() const override { return isComplete; }

    /// The kit's members for a copy's Describe (the copy adds its slot list and drag mode).
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field("pickupScale", &FaceSwapController::pickupScale)
            .Field("swapDuration", &FaceSwapController::swapDuration)
            .Field("dropDistance", &FaceSwapController::dropDistance)
            .Field("dragSortingOrder", &FaceSwapController::dragSortingOrder)
            .Field("completeDelay", &FaceSwapController::completeDelay)
            .Field("interactSfxName", &FaceSwapController::interactSfxName)
            .Field("replaceSfxName", &FaceSwapController::replaceSfxName)
            .Field("completeSfxName", &FaceSwapController::completeSfxName)
            .Field("onLevelCompleteStarted", &FaceSwapController::onLevelCompleteStarted)
            .Field("cam", &FaceSwapController::cam)
            .Field("dragOriginalPos", &FaceSwapController::dragOriginalPos)
            .Field("dragOffset", &FaceSwapController::dragOffset)
            .Field("dragFixedX", &FaceSwapController::dragFixedX)
            .Field("dragFixedY", &FaceSwapController::dragFixedY)
            .Field("correctCount", &FaceSwapController::correctCount)
            .Field("isComplete", &FaceSwapController::isComplete);
        return t;
    }

protected:
    /// Seconds from a check that finds the level solved to the win.
    static constexpr float kCompleteAfterCheck = 0.2f;

    explicit FaceSwapController(const FaceSwapOptions& row) : options(row) {}

    void Start() override;
    void Update() override;

    FaceSwapOptions options;

private:
    engine::Vector3 GetMouseWorld() const;
    bool IsPointerOverFace(const engine::Transform& face, engine::Vector3 worldPos) const;
    void BeginDrag(engine::Vector3 worldPos);
    engine::Vector3 GetDragPosition(engine::Vector3 mouseWorld) const;
    void EndDrag();
    void SwapFaces(int a, int b);
    void Land(int a, int b, engine::Ref<engine::Transform> faceA, engine::Ref<engine::Transform> faceB);
    void EvaluateCorrectness();
    void TriggerComplete();
    void SetFaceSortingTop(FaceSwapSlot& slot);
    static void RestoreFaceSorting(FaceSwapSlot& slot);
    engine::Vector3 SeatOf(const FaceSwapSlot& slot) const;
    void ValidateSetup() const;
    void CheckWinnable() const;
};

/// The tag on every face: its identity, under a copy's own field name (`swapID`, `faceId`).
class FaceSwapTag : public engine::Behaviour {
public:
    std::string id;
};

/// A copy over its slot record and face tag: the slot list and the tag's id.
template <typename Slot, typename Tag>
class FaceSwapCopy : public FaceSwapController {
public:
    /// The slots (a copy declares them under its own name: `swappables`, `animals`).
    std::vector<Slot> slots;

    int SlotCount() const override { return static_cast<int>(slots.size()); }
    FaceSwapSlot* SlotAt(int index) override { return &slots[static_cast<size_t>(index)]; }
    const std::string* FaceId(const engine::Transform& face) const override {
        const auto* tag = face.gameObject()->template GetComponent<Tag>();
        return tag ? &tag->id : nullptr;
    }

protected:
    explicit FaceSwapCopy(const FaceSwapOptions& row) : FaceSwapController(row) {}
};

}  // namespace Velmora::Trickset
