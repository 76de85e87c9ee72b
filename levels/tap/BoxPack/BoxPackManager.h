#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Canvas;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BoxPack {

/// How a flap folds over: mirrored vertically (XAxis) or horizontally (YAxis).
TRICKSET_ENUM(rotateDirection, XAxis = 0, YAxis = 1)

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, boxPack = 1, tape = 2, wrong = 3)

class BoxPackManager;

/// One flap of the box: a tap folds it shut, another opens it again.
class BoxClicker : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<BoxPackManager> boxPackManager;
    /// The flap's number, 1 to 4.
    int boxClickID = 0;
    /// The flap is folded.
    bool alreadyClicked = false;
    rotateDirection rotationDirection = rotateDirection::XAxis;
    /// The flap's open scale, taken at start.
    engine::Vector3 orgScale{1.0f};

    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// Opens the flap at once.
    void ResetAndFlipAgain();
    /// The middle of the flap's rectangle, world units (its pivot is the fold edge).
    engine::Vector3 Centre() const;

    static void Describe(engine::Schema<BoxClicker>& s);

protected:
    void Start() override;
};

/// An open box with four flaps: flaps 1 and 2 folded first (either order) and then the other two
/// close it, tape it and complete the level 2.6 s after the fourth fold; a wrong order shakes the
/// box and springs every flap open again.
class BoxPackManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<BoxClicker>> boxPacking;
    /// The folded flaps in the order they were folded.
    std::vector<engine::Ref<BoxClicker>> boxAfterClicked;
    /// Flaps folded.
    int boxCounter = 0;
    engine::Ref<engine::GameObject> boxParent;
    engine::Ref<engine::GameObject> tapeStrip;
    engine::Ref<engine::Canvas> boxCanvas;

    /// After a fold: at the fourth, tests the order.
    void Check_Box_Pack_Values();
    /// Fills boxPacking from the flaps among the children, numbering them in child order.
    void getBoxClicks();
    /// True while a wrong order springs the flaps open: taps wait for it.
    bool Resetting() const { return resetting_; }
    /// Removes a flap from the fold order (it was opened).
    void Unfolded(BoxClicker* flap);

    static void Describe(engine::Schema<BoxPackManager>& s);

protected:
    void Start() override;

private:
    engine::Routine FlipAgain();
    engine::Routine LevelCompleted();

    bool resetting_ = false;
};

}  // namespace Velmora::Trickset::BoxPack
