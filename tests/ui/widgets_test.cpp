// Button, Toggle and ToggleGroup, Slider: what the pointer and code do to them and what they
// notify.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

/// Scene-callable methods that record their calls.
class Counter : public Behaviour {
public:
    // Three records for three signatures: a call without an argument, with a bool and with a
    // float. The vectors keep call order, so a test can check both which values arrived and in
    // what sequence.
    int hits = 0;
    std::vector<bool> flags;
    std::vector<float> values;
    void Hit() { ++hits; }
    void Flag(bool b) { flags.push_back(b); }
    void Value(float v) { values.push_back(v); }
    // JSON listeners name their method as text, so these strings must match the "method" entries
    // in the test data. The component's own name is given separately, when a test registers it.
    static void Describe(Schema<Counter>& s) {
        s.Base<Behaviour>();
        s.Method("Hit", &Counter::Hit);
        s.Method("Flag", &Counter::Flag);
        s.Method("Value", &Counter::Value);
    }
};

class ButtonTest : public UiTest {
protected:
    // The listener goes in before any input, and the centre is read after a frame has laid the
    // button out. The fixture object is new for each test, so clicks starts at 0.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        Image* image = MakeImage(canvas->transform(), "Button", {0, 0}, {300, 120});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        MakeEventSystem();
        Frame();
        inside = Centre(button);
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Vector2 inside{0.0f};
    // The button covers x 390 to 690 and y 900 to 1020, so this point is well clear of it.
    Vector2 outside{100, 100};
};

// The count is cumulative, so a drag that must not click leaves it at 1. Both directions are tried
// because the press and the release have to land on the button. The mouse then has to click just
// as the finger did.
TEST_F(ButtonTest, ClicksOnlyOnPressAndReleaseInside) {
    InputInjector finger(engine);
    finger.Tap(inside);
    EXPECT_EQ(clicks, 1);
    finger.Press(inside);
    finger.MoveTo(outside);
    finger.Release();
    EXPECT_EQ(clicks, 1) << "released outside";
    finger.Press(outside);
    finger.MoveTo(inside);
    finger.Release();
    EXPECT_EQ(clicks, 1) << "pressed outside";
    InputInjector mouse(engine, InputInjector::Device::Mouse);
    mouse.Tap(inside);
    EXPECT_EQ(clicks, 2);
}

// The button's own flag and the group's flag are tested one at a time, with the first restored
// before the second is cleared. The last tap is the control: it clicks at the same point, so the
// earlier zeros came from the locks and not from a miss.
TEST_F(ButtonTest, NonInteractableButtonsDoNotClick) {
    InputInjector finger(engine);
    button->interactable = false;
    finger.Tap(inside);
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    finger.Tap(inside);
    EXPECT_EQ(clicks, 0) << "locked by a canvas group";
    group->interactable = true;
    finger.Tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintsWhilePressed) {
    // SetUp never assigns a target graphic, so a non-null one here means the button took the Image
    // on its own object.
    Graphic* g = button->targetGraphic.get();
    ASSERT_NE(g, nullptr);
    InputInjector finger(engine);
    finger.Press(inside);
    EXPECT_EQ(g->tint(), button->colors.pressedColor);
    finger.Release();
    EXPECT_EQ(g->tint(), button->colors.normalColor);
    button->interactable = false;
    // The flag is a plain field, so assigning it runs no code in the button; the disabled tint is
    // checked after a frame.
    Frame();
    EXPECT_EQ(g->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, ListenersFromDataAndCodeBothRun) {
    // Registration comes before parsing, so that the type name in the JSON is known when the data
    // is read.
    RegisterComponent<Counter>("UiTest.Counter");
    GameObject* tpl = ObjectReader::ParsePrefab(R"({
        "name": "Screen",
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"},
                       {"type": "UiTest.Counter"}],
        "children": [{
            "name": "Play",
            "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 100], "sizeDelta": [400, 150]},
                {"type": "Image", "color": "#33aa33"},
                {"type": "Button", "onClick": [{"target": ".", "component": "UiTest.Counter", "method": "Hit"}]}
            ]
        }]
    })", "screen.json");
    ASSERT_NE(tpl, nullptr);
    // The tap is made on the copy, not on the template. The listener sits on Play while its target
    // "." reaches the Counter on Screen, so the dot stands for the root of the data and not for
    // the button's object.
    GameObject* screen = Instantiate(tpl);
    auto* counter = screen->GetComponent<Counter>();
    auto* play = screen->transform()->Find("Play")->gameObject()->GetComponent<Button>();
    ASSERT_NE(play, nullptr);
    int codeClicks = 0;
    // This listener joins the one from the data and does not replace it, so one tap must raise
    // both counts. It holds a reference to a local variable, which outlives the tap.
    play->onClick.AddListener([&] { ++codeClicks; });
    Frame();
    InputInjector finger(engine);
    // Play is 150 high and stands 100 above the bottom edge, so its middle is at y = 175. The
    // button made by SetUp is far above and does not receive this tap.
    finger.Tap({540, 175});
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(codeClicks, 1);
}

// ---- toggles ----

class ToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        MakeEventSystem();
    }
    // Toggles are 100 high and placed 200 apart, so a tap on one cannot hit its neighbour. The
    // starting state is set silently and the listener is added last, so neither the initial value
    // nor joining the group leaves a note from inside this method.
    Toggle* MakeToggle(const std::string& name, bool on, ToggleGroup* group = nullptr) {
        Image* image = MakeImage(canvas->transform(), name, {0, static_cast<float>(toggles.size()) * 200.0f}, {100, 100});
        Image* check = MakeImage(image->transform(), name + "Check", {0, 0}, {50, 50});
        Toggle* t = image->gameObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->SetIsOnWithoutNotify(on);
        if (group) t->SetGroup(group);
        // The index is taken before the push and captured by value, so a note such as "1=true"
        // refers to the same position in toggles and in States().
        const size_t index = toggles.size();
        t->onValueChanged.AddListener([this, index](bool v) { notes.push_back(fmt::format("{}={}", index, v)); });
        toggles.push_back(t);
        return t;
    }
    // Results come in creation order, which is the order the expected state lists use.
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
    Canvas* canvas = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> notes;
};

// The second assignment of true changes nothing and adds no note. Switching off silently updates
// the state and the check mark but not the notes, so the later tap is a real change and writes a
// second "0=true".
TEST_F(ToggleTest, AssigningNotifiesOnlyWhenTheStateChanges) {
    Toggle* t = MakeToggle("T", false);
    Frame();
    t->SetIsOn(true);
    t->SetIsOn(true);
    EXPECT_EQ(notes, (std::vector<std::string>{"0=true"}));
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(t->graphic->fadeAlpha(), 0.0f);  // the check mark follows the state
    InputInjector finger(engine);
    finger.Tap(Centre(t));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(notes, (std::vector<std::string>{"0=true", "0=true"}));
    EXPECT_EQ(t->graphic->fadeAlpha(), 1.0f);
}

// One action on a group of three, where the first toggle starts on. The expected states are listed
// in creation order, and the expected notes are compared in sequence, so the order of
// notifications counts too.
struct GroupCase {
    const char* name;
    bool allowSwitchOff;
    int toggle;   // which toggle is assigned
    bool value;   // what it is assigned
    bool notify;  // SetIsOn or SetIsOnWithoutNotify
    std::vector<bool> states;
    std::vector<std::string> notes;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class ToggleGroupCase : public ToggleTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ToggleGroupCase, OneOnAtATime) {
    const GroupCase& gc = GetParam();
    ToggleGroup* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    // The rule is set before any toggle joins, so the group never holds members under the other
    // setting.
    group->allowSwitchOff = gc.allowSwitchOff;
    MakeToggle("A", true, group);
    MakeToggle("B", false, group);
    MakeToggle("C", false, group);
    Frame();
    // Drops whatever the group reported while settling during the first frame, leaving the effects
    // of the one assignment below.
    notes.clear();
    if (gc.notify) toggles[static_cast<size_t>(gc.toggle)]->SetIsOn(gc.value);
    else toggles[static_cast<size_t>(gc.toggle)]->SetIsOnWithoutNotify(gc.value);
    EXPECT_EQ(States(), gc.states);
    EXPECT_EQ(notes, gc.notes);
}

// Switching the second toggle on reports the first going off before the second going on. Switching
// off the last one is refused when the group may not be empty, yet its listener is told "0=true".
// A silent assignment still switches the other toggle off, but without notes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleGroupCase,
    ::testing::Values(
        GroupCase{"AnotherOnSwitchesTheFirstOff", false, 1, true, true, {false, true, false}, {"0=false", "1=true"}},
        GroupCase{"WithoutNotifyTellsNobody", false, 2, true, false, {false, false, true}, {}},
        GroupCase{"TheLastOnStaysOnAndSaysSoAgain", false, 0, false, true, {true, false, false}, {"0=true"}},
        GroupCase{"SwitchOffAllowed", true, 0, false, true, {false, false, false}, {"0=false"}},
        GroupCase{"OffToOffChangesNothing", false, 1, false, true, {true, false, false}, {}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// The frame applies the rule and picks the first toggle. SetAllTogglesOff may break the rule, and
// the states are read before another frame runs.
TEST_F(ToggleTest, AGroupThatMayNotBeEmptySwitchesItsFirstToggleOn) {
    ToggleGroup* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    MakeToggle("A", false, group);
    MakeToggle("B", false, group);
    Frame();
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
}

TEST_F(ToggleTest, DataListenersWithoutAnArgumentReceiveTheValue) {
    RegisterComponent<Counter>("UiTest.Counter");
    GameObject* tpl = ObjectReader::ParsePrefab(R"({
        "name": "Switch",
        "components": [{"type": "Canvas"}, {"type": "UiTest.Counter"},
            {"type": "Toggle", "isOn": false, "onValueChanged": [
                {"target": ".", "component": "UiTest.Counter", "method": "Flag"},
                {"target": ".", "component": "UiTest.Counter", "method": "Flag", "arg": false},
                {"target": ".", "component": "UiTest.Counter", "method": "Hit"}]}]
    })", "switch.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = Instantiate(tpl);
    // The toggle starts off, so this is a change and runs all three listeners. The first Flag has
    // no argument and receives the new value, true; the second receives its fixed false; Hit takes
    // no argument and is counted once.
    go->GetComponent<Toggle>()->SetIsOn(true);
    const Counter* c = go->GetComponent<Counter>();
    EXPECT_EQ(c->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(c->hits, 1);
}

// ---- slider ----

/// A 1000 x 100 slider whose fill area is its whole rectangle, 0..10.
class SliderTest : public UiTest {
protected:
    // The slider is centred on a 1080-wide screen, so it runs from x = 40 to 1040, which is what
    // At relies on. The listeners are attached before the first frame and before any input, so a
    // notification cannot be missed.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        Image* bg = MakeImage(canvas->transform(), "Slider", {0, 0}, {1000, 100});
        RectTransform* area = MakeRect(bg->transform(), "FillArea", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Both x anchors start at 0 with no extra size, so the fill has no width of its own. The
        // slider shows its value by moving the right anchor, which the tests read as
        // anchorMax().x.
        RectTransform* fill = MakeRect(area->transform(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
        fill->gameObject()->AddComponent<Image>();
        slider = bg->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->maxValue = 10.0f;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        slider->onPointerDown.AddListener([this] { ++downs; });
        slider->onPointerUp.AddListener([this] { ++ups; });
        MakeEventSystem();
        Frame();
    }
    /// The screen point at a fraction of the slider's width.
    Vector2 At(float fraction) const { return {40.0f + 1000.0f * fraction, 960.0f}; }
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
    int downs = 0, ups = 0;
};

// The fraction is measured from the left edge whatever the direction, so a right-to-left slider
// pressed at 0.25 is expected to give (1 - 0.25) * 10 = 7.5.
struct SliderCase {
    const char* name;
    Slider::Direction direction;
    bool wholeNumbers;
    float fraction;
    float expected;
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class SliderPressCase : public SliderTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPressCase, PressingJumpsToThePoint) {
    const SliderCase& sc = GetParam();
    slider->direction = sc.direction;
    // Direction and rounding are set after the fixture's frame and with no frame before the press,
    // so the press itself must use the new settings. With whole numbers, 0.33 of the range is 3.3
    // and becomes 3.
    slider->wholeNumbers = sc.wholeNumbers;
    InputInjector finger(engine);
    finger.Press(At(sc.fraction));
    EXPECT_NEAR(slider->value(), sc.expected, 1e-3f);
    finger.Release();
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderPressCase,
                         ::testing::Values(SliderCase{"LeftToRight", Slider::Direction::LeftToRight, false, 0.25f, 2.5f},
                                           SliderCase{"RightToLeft", Slider::Direction::RightToLeft, false, 0.25f, 7.5f},
                                           SliderCase{"WholeNumbers", Slider::Direction::LeftToRight, true, 0.33f, 3.0f}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

TEST_F(SliderTest, DraggingFollowsThePointerAndPressReleaseAreReported) {
    InputInjector finger(engine);
    finger.Press(At(0.1f));
    finger.MoveTo(At(0.6f));
    // This point is at x = 1540, past both the slider and the screen. The drag keeps following the
    // pointer there and the value stops at 10.
    finger.MoveTo(At(1.5f));  // past the end: clamped
    finger.MoveTo(At(0.8f));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    finger.Release();
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(slider->value(), 8.0f, 1e-3f);
    // The press and the three moves each give one new value, and the release adds none. Asserting
    // the size first keeps the indexing below in range.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 1.0f, 1e-3f);
    EXPECT_NEAR(values[1], 6.0f, 1e-3f);
    EXPECT_NEAR(values[2], 10.0f, 1e-3f);
    EXPECT_NEAR(slider->fillRect->anchorMax().x, 0.8f, 1e-4f);
}

// The lock stops the value and its notifications, not the pointer events: the drag leaves the
// value at 0, while press and release are still counted once each.
TEST_F(SliderTest, ANonInteractableSliderStillReportsPressAndRelease) {
    slider->interactable = false;
    InputInjector finger(engine);
    finger.Press(At(0.5f));
    finger.MoveTo(At(0.9f));
    finger.Release();
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, CodeSetsClampedValues) {
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    // The value is already 10 after clamping 12, so this call is no change and adds no note. The
    // silent 4 that follows adds none either, which leaves a single entry, yet it still moves the
    // fill to 0.4 without a frame.
    slider->SetValue(10.0f);
    slider->SetValueWithoutNotify(4.0f);
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
    EXPECT_NEAR(slider->normalizedValue(), 0.4f, 1e-6f);
    EXPECT_NEAR(slider->fillRect->anchorMax().x, 0.4f, 1e-6f);
}

}  // namespace
}  // namespace uitest
