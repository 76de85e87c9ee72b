#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PhoneDial {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, dial = 1, wrong = 2, ringing = 3)

/// A phone keypad: each key adds its digit to the display; five digits are checked against
/// `finalText`. The right number rings and completes the level 1 s later; a wrong one shakes the
/// phone, clears the display and opens the hint panel again.
class PhoneDialManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> workingCanvas;
    engine::Ref<engine::GameObject> hintPanel;
    /// The display: the digits entered so far.
    engine::Ref<engine::Text> dialText;
    /// Catches presses in front of the keypad while active.
    engine::Ref<engine::GameObject> inputBlocker;
    /// Shaken on a wrong number.
    engine::Ref<engine::GameObject> PhoneObj;
    /// The number that wins.
    std::string finalText = "43241";

    /// A key was pressed: adds `name` (its digit) to the display.
    void getButtonName(std::string name);

    static void Describe(engine::Schema<PhoneDialManager>& s);

protected:
    void Start() override;

private:
    engine::Routine Begin();
    engine::Routine ShowHintAgain();
    void RightNumber();
    bool answered_ = false;
    bool checking_ = false;
};

}  // namespace Velmora::Trickset::PhoneDial
