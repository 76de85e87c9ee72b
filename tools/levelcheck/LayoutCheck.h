#pragma once
// The layout check: every catalogued level loaded in the real gameplay scene at a screen and
// measured, not played. What a player touches or drops on (the level object's colliders and the
// raycast targets of its own canvases: keys, buttons) and the level's words (its text sprites) must
// lie inside the view, above the banner and off the top
// buttons (Home, Skip, the hint bulb and its badge).
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/levelcheck/LevelCheck.h"

namespace engine { class GameObject; }
namespace harness { class GameplayHarness; }

namespace levelcheck {

/// A part of the screen the gameplay interface keeps for itself, screen pixels (origin
/// bottom-left).
struct HudArea {
    std::string name;
    engine::Rect rect;
};

/// The six screens of the layout check: the checker's three devices and the desktop windows a
/// player opens (540 x 960, 540 x 1170, 768 x 1024 at the window's default density).
std::vector<Screen> LayoutScreens();

/// The gameplay interface's Home and Skip buttons, the hint bulb and its badge as laid out now,
/// and the band of the bottom banner (an adaptive one's height, at least the stand-in's).
std::vector<HudArea> HudAreas(harness::GameplayHarness& h);

/// What is wrong with the placed level's layout, one line per piece or text and fault ("'Tray'
/// reaches 0.42 units past the view's right edge", "the text 'Title' lies under the hint bulb").
/// Colliders as large as the view (walls, floors, full-screen touch areas) and bodies under way
/// are not pieces. With `placed`, only those objects are measured.
std::vector<std::string> LayoutFaults(harness::GameplayHarness& h, const std::vector<HudArea>& hud,
                                      const std::set<const engine::GameObject*>* placed = nullptr);

/// Loads each chosen level at each screen (LayoutScreens() when the options list none), one
/// gameplay world per screen, and writes "level N (Name) at WxH: fault" for each fault that the
/// list of open faults (Options::openLayoutFaults) does not hold, and a line for each listed fault
/// of a measured level and screen that no longer shows, then the counts; returns 0 when neither
/// kind was written, 1 otherwise.
int CheckLayout(const Options& options, std::ostream& out);

}  // namespace levelcheck
