#pragma once
// Whether a level is playable with a thumb on the 6" phone the levels are made on: a thumb lands
// inside each piece's pick area and the player makes out each piece and the place it goes (both
// at least kThumbMm across), and a drop counts from at least kDropToleranceMm away. Pick areas are
// measured on their shorter side; pictures on their longer one, since a flat thing (a sandal, a
// pair of sunglasses) is as easy to make out as it is long. Which objects are pieces and places,
// and what the tolerance is, is the family's knowledge: its thumb rule in levels/families.txt.
#include <string>
#include <vector>

#include "tools/harness/PlayerView.h"

namespace engine { class GameObject; }

namespace levelcheck {

/// Smallest size across of a piece or a place, millimetres on the phone.
constexpr float kThumbMm = harness::PlayerView::kThumbMm;
/// Smallest drop tolerance, millimetres on the phone.
constexpr float kDropToleranceMm = 2.5f;

/// Millimetres one world unit measures on the phone: its view is 22 units tall on the 6"
/// 1080 x 1920 screen at the harness's density.
float PhoneMillimetresPerUnit();

/// The longer side of an object's picture (the opaque pixels of its own sprite, shown yet or
/// not, else of its children's), world units; 0 without one.
float PictureLength(const engine::GameObject& object);

/// The shorter side of an object's 2D collider (the area a press picks it in; a box or a circle
/// in its own frame, another shape by its world bounds), world units; 0 without one.
float PickWidth(const engine::GameObject& object);

/// True for a rule whose pieces exist only once the level has started (the tool-pick family
/// spawns them): its level object runs one frame before it is measured.
bool StartsBeforeMeasuring(const std::string& rule);

/// True for a rule name ThumbFaults knows: "slotdrag", "controller" (also the face-swap family's),
/// "triggersort", "toolpick", "sweeppop" and "clickitem" (tap targets: their tap area and picture),
/// "colliders" (levels of their own code: every pickable, drawn collider by its tap area, and a
/// drop tolerance the level keeps as a data field), "keyboard" (each key by its rectangle on the
/// screen through its canvas), "railslider" (each piece still to slide, by its collider, else its
/// picture), "canvasdrag" (each piece still to place and its place, by its rectangle on the screen
/// through its canvas) and "anywhere" (a gesture that lands anywhere: nothing to measure). What the player aims at must
/// also be seen a thumb long when a gesture aims at it (the harness refuses it otherwise).
bool IsThumbRule(const std::string& rule);

/// What is too small in a placed level object measured by `rule` (its family's thumb rule in
/// levels/families.txt): one text per fault ("piece 'Shoes/Shoe1' is picked in an area 5.2 mm across
/// (a thumb needs 7 mm)"); empty when all is big enough or the rule is empty.
std::vector<std::string> ThumbFaults(const std::string& rule, const engine::GameObject& level);

}  // namespace levelcheck
