#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace engine { class Canvas; }

namespace Velmora::Trickset::GeometryBox {

/// Clip names of the level (the tools' names are spoken when they land).
TRICKSET_ENUM(SFX, Click, Campus, Eraser, Pencil, Pin, Rular, Sharpner)

TRICKSET_ENUM(GeometryItemType, Campus = 0, Eraser, Pencil, Pin, Rular, Sharpner)

class GeometryBoxManager;

/// A tool of the geometry box: strictly within 1 unit of its slot it slides in (0.5 s) saying
/// its name, otherwise it bounces back; after every drag its sorting order is 2.
class GeometryItem : public SelfDragItem {
public:
    GeometryItem()
        : SelfDragItem({.releaseNeedsClickable = false, .pressOrder = 10, .pickClip = "Click",
                        .camera = SelfDragCamera::Given, .radius = 1.0f, .snapSeconds = 0.5f, .returnSeconds = 0.5f}) {
        clickable = false;
    }

    GeometryItemType itemType = GeometryItemType::Campus;
    engine::Ref<GeometryBoxManager> geometryBoxManager;
    /// The slot.
    engine::Ref<engine::Transform> itemPlacement;
    engine::Ref<engine::Collider2D> itemCollider;
    /// The order given back after every drag.
    int _initialSortingLayer = 2;

    static void Describe(engine::Schema<GeometryItem>& s);

protected:
    void Awake() override;
    bool TargetPosition(engine::Vector3& out) const override;
    void SnapStarted() override;
    void Snapped() override;
};

/// Six tools into their slots; the level completes 0.7 s after the interface hides.
class GeometryBoxManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<engine::Canvas> uICanvas;
    /// The level's camera.
    engine::Ref<engine::Camera> geometryBoxCamera;
    std::vector<engine::Ref<GeometryItem>> GeometryItems;
    int currentPlaceItemCount = 0;

    void WinGame();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return 0.7f; }

    static void Describe(engine::Schema<GeometryBoxManager>& s);

protected:
    void Start() override;
    void OnDestroy() override { lease_.Release(); }

private:
    SelfDrag::CanvasCameraLease lease_;
};

}  // namespace Velmora::Trickset::GeometryBox
