/*
 * Lets the player drag tools into their slots. Start lends the level's camera to the canvas and
 * gives each tool its manager, its camera and leave to be dragged; the lease is released in
 * OnDestroy. SelfDragItem runs the drag: the tool's clip plays as the slide into the slot starts,
 * and WinGame counts the tool once it has snapped in. The level is won when that count reaches the
 * size of the list.
 */
#include "levels/selfdrag/GeometryBox/GeometryBoxManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Trickset::GeometryBox {

namespace {
// The strings have to match the clip names in SFX letter for letter, odd spellings included. A
// value outside the enum falls through to "Click".
const char* ClipOf(GeometryItemType type) {
    switch (type) {
        case GeometryItemType::Campus: return "Campus";
        case GeometryItemType::Eraser: return "Eraser";
        case GeometryItemType::Pencil: return "Pencil";
        case GeometryItemType::Pin: return "Pin";
        case GeometryItemType::Rular: return "Rular";
        case GeometryItemType::Sharpner: return "Sharpner";
    }
    return "Click";
}
}  // namespace

void GeometryItem::Awake() {
    SelfDragItem::Awake();
    // Not read from the renderer: every drag gives the tool this order back.
    startSortingOrder = _initialSortingLayer;
}

bool GeometryItem::TargetPosition(engine::Vector3& out) const {
    if (!itemPlacement) return false;
    out = itemPlacement->position();
    return true;
}

void GeometryItem::SnapStarted() {
    // Switched off as the slide starts, not at its end: NextMove passes over a tool with a
    // disabled collider, so one already on its way is not offered again.
    if (itemCollider) itemCollider->SetEnabled(false);
    SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds, ClipOf(itemType));
}

void GeometryItem::Snapped() {
    if (geometryBoxManager) geometryBoxManager->WinGame();
}

void GeometryItem::Describe(engine::Schema<GeometryItem>& s) {
    Fields<GeometryItem>()
        .Field("itemType", &GeometryItem::itemType)
        .Field("geometryBoxManager", &GeometryItem::geometryBoxManager)
        .Field("itemPlacement", &GeometryItem::itemPlacement)
        .Field("itemCollider", &GeometryItem::itemCollider)
        .Field("initialSortingLayer", &GeometryItem::_initialSortingLayer)
        .Declare(s, "itemType geometryBoxManager itemPlacement isClickable itemRenderer itemCollider _offset "
                    "_startPosition isPressed _initialSortingLayer");
}

void GeometryBoxManager::Start() {
    uICanvas = lease_.Lend(geometryBoxCamera.get());
    for (const auto& tool : GeometryItems)
        if (tool) {
            tool->geometryBoxManager = this;
            tool->camera = geometryBoxCamera;
            // The constructor leaves a tool unclickable; it is released here, once its manager and
            // camera are in place.
            tool->clickable = true;
        }
}

void GeometryBoxManager::WinGame() {
    ++currentPlaceItemCount;
    // The goal is the length of the list, so each entry has to be a real tool: with six entries
    // the sixth landing completes the level.
    if (currentPlaceItemCount >= static_cast<int>(GeometryItems.size())) SelfDrag::Complete(this, 0.7f);
}

std::optional<SelfDragMove> GeometryBoxManager::NextMove() {
    // Takes the first tool in list order that can still be dragged. A disabled collider rules a
    // tool out, a missing one does not.
    for (const auto& tool : GeometryItems)
        if (tool && tool->clickable && !tool->placed && tool->itemPlacement &&
            (!tool->itemCollider || tool->itemCollider->enabled()))
            return SelfDragMove::Drag(tool->gameObject(), tool->itemPlacement->gameObject());
    return std::nullopt;
}

bool GeometryBoxManager::GoalReached() const {
    // Without the test for an empty list, 0 >= 0 would count as a win from the start.
    return !GeometryItems.empty() && currentPlaceItemCount >= static_cast<int>(GeometryItems.size());
}

void GeometryBoxManager::Describe(engine::Schema<GeometryBoxManager>& s) {
    s.Field("uICanvas", &GeometryBoxManager::uICanvas);
    s.Field("geometryBoxCamera", &GeometryBoxManager::geometryBoxCamera);
    s.Field("GeometryItems", &GeometryBoxManager::GeometryItems);
    s.Field("currentPlaceItemCount", &GeometryBoxManager::currentPlaceItemCount);
}

}  // namespace Velmora::Trickset::GeometryBox
