// Which element a pointer hits, what the event system sends to it, and whether a pointer counts
// as over the UI.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/data/Json.h"
#include "engine/data/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ExecuteEvents.h"

namespace uitest {
namespace {

/// Writes "<object>:<event>" for every pointer event it gets.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Borrowed from the test, not owned; while it is null, events are dropped.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->name + ":" + what);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
};

/// Overlapping elements: A (centre), B overlapping A's right half and drawn later, C inside a
/// group that lets ray casts through, D on a second canvas, and a full-screen backdrop.
class HitTest : public UiTest {
public:
    // Siblings are drawn in the order they are made, so Back must come first and B after A. In
    // screen pixels A spans x 340 to 740, B 540 to 940 and D 790 to 890, all around y 960, while C
    // lies lower, at y 260 to 460. The closing frame runs before a test makes its changes.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Main");
        back = MakeFullImage(canvas->transform(), "Back");
        a = MakeImage(canvas->transform(), "A", {0, 0}, {400, 400});
        b = MakeImage(canvas->transform(), "B", {200, 0}, {400, 400});
        RectTransform* group = MakeRect(canvas->transform(), "Group", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        passThrough = group->gameObject()->AddComponent<CanvasGroup>();
        passThrough->blocksRaycasts = false;
        c = MakeImage(group->transform(), "C", {0, -600}, {200, 200});
        second = MakeCanvas("Second");
        d = MakeImage(second->transform(), "D", {300, 0}, {100, 100});
        second->sortingOrder = 5;
        events = MakeEventSystem();
        Frame();
    }
    /// A nested canvas at sorting order 10 holding E over D.
    void AddNested(bool overrideSorting) {
        // Only a Canvas is added here, no raycaster, yet E must be hit when it overrides sorting.
        // Its order of 10 then beats D's canvas at 5; without the override the 10 has no effect
        // and E ranks with Main, below D.
        RectTransform* holder = MakeRect(canvas->transform(), "Nested", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Canvas* nested = holder->gameObject()->AddComponent<Canvas>();
        nested->overrideSorting = overrideSorting;
        nested->sortingOrder = 10;
        MakeImage(holder->transform(), "E", {300, 0}, {100, 100});
    }
    // Relies on RaycastAll putting the topmost hit first; "none" stands for an empty list.
    std::string TopAt(Vector2 screen) const {
        const auto hits = events->RaycastAll(screen);
        return hits.empty() ? std::string("none") : hits.front().gameObject->name;
    }
    static constexpr Vector2 kCentre{540, 960};

    Canvas *canvas = nullptr, *second = nullptr;
    Image *back = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    CanvasGroup* passThrough = nullptr;
    EventSystem* events = nullptr;
};

struct HitCase {
    const char* name;
    Vector2 offset;  // from the screen centre, pixels
    // Applied to the scene after SetUp; null leaves the scene as built.
    std::function<void(HitTest&)> change;
    const char* expected;
};

// Found by googletest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitCaseTest : public HitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitCaseTest, TheTopMostRaycastTargetGetsThePoint) {
    const HitCase& hc = GetParam();
    if (hc.change) hc.change(*this);
    // Lets the change take effect before the ray is cast.
    Frame();
    EXPECT_EQ(TopAt(kCentre + hc.offset), hc.expected);
}

// Offsets pick the overlap under test: 100 gives x 640, inside both A and B; 300 gives x 840,
// inside B and D but outside A; (-500, 900) gives (40, 1860), where only the backdrop lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitCaseTest,
    ::testing::Values(
        HitCase{"OnlyA", {-150, 0}, nullptr, "A"},
        HitCase{"BDrawnOverA", {100, 0}, nullptr, "B"},
        HitCase{"BNotARaycastTarget", {100, 0}, [](HitTest& t) { t.b->raycastTarget = false; }, "A"},
        HitCase{"BDisabled", {100, 0}, [](HitTest& t) { t.b->SetEnabled(false); }, "A"},
        HitCase{"AMovedAboveB", {100, 0}, [](HitTest& t) { t.a->transform()->SetAsLastSibling(); }, "A"},
        HitCase{"CInAPassThroughGroup", {0, -600}, nullptr, "Back"},
        HitCase{"COnceTheGroupBlocks", {0, -600}, [](HitTest& t) { t.passThrough->blocksRaycasts = true; }, "C"},
        HitCase{"SecondCanvasSortedAbove", {300, 0}, nullptr, "D"},
        HitCase{"SortingLayerBeatsOrder", {300, 0},
                [](HitTest& t) {
                    // "Top" comes after "Default" in the list and so ranks above it: Main now
                    // beats Second although Second has the higher sorting order. TearDown's
                    // settings reset removes the layers again.
                    ProjectSettings::Apply(Json::parse(R"({"sortingLayers": ["Default", "Top"]})"), "test");
                    t.canvas->sortingLayerName = "Top";
                },
                "B"},
        HitCase{"SecondCanvasSortedBelow", {300, 0}, [](HitTest& t) { t.second->sortingOrder = -1; }, "B"},
        HitCase{"SecondCanvasWithoutRaycaster", {300, 0},
                [](HitTest& t) { t.second->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "B"},
        HitCase{"NothingButANonTargetBackdrop", {-500, 900}, [](HitTest& t) { t.back->raycastTarget = false; },
                "none"},
        HitCase{"AnInactiveElement", {-150, 0}, [](HitTest& t) { t.a->gameObject()->SetActive(false); }, "Back"},
        HitCase{"NestedCanvasOverridingSorting", {300, 0}, [](HitTest& t) { t.AddNested(true); }, "E"},
        HitCase{"NestedCanvasWithoutOverride", {300, 0}, [](HitTest& t) { t.AddNested(false); }, "D"},
        HitCase{"AClearImageStillBlocks", {-150, 0}, [](HitTest& t) { t.a->SetAlpha(0.0f); }, "A"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// At x 640 the point is inside B, A and Back but left of D. Each hit's index must equal its place
// in the sorted list.
TEST_F(HitTest, RaycastAllListsEveryHitTopMostFirst) {
    const auto hits = events->RaycastAll(kCentre + Vector2(100, 0));
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Back"}));
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].index, static_cast<int>(i));
}

TEST_F(HitTest, PointerOverUiForTouchesAndTheMouse) {
    EXPECT_EQ(EventSystem::current(), events);
    // With the full-screen backdrop out of the way, a point such as (10, 10) is over no element at
    // all.
    back->raycastTarget = false;
    Input::InjectTouchDown(0, kCentre);
    Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    // Id -1 is the mouse, which is tracked apart from the fingers: the touch held at the centre
    // must not count for it.
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));  // no mouse seen
    Input::InjectTouchMove(0, {10, 10});
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Input::InjectTouchMove(0, kCentre);
    Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    Input::InjectTouchUp(0, kCentre);
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));  // a lifted finger is over nothing

    Input::InjectMouseMove(kCentre);  // hovering counts for the mouse
    Frame();
    // Without an argument the call asks about the mouse; no button has been pressed.
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Input::InjectMouseMove({10, 10});
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

// No frame runs after the system is added or its object is switched off, so current() must follow
// both changes at once.
TEST_F(UiTest, NoEventSystemMeansNoCurrentOne) {
    MakeCanvas();
    Frame();
    EXPECT_EQ(EventSystem::current(), nullptr);
    EventSystem* es = MakeEventSystem();
    EXPECT_EQ(EventSystem::current(), es);
    es->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

// Child covers the middle of Parent, while Other sits 700 pixels above the centre, clear of both.
class PointerEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        parent = MakeImage(canvas->transform(), "Parent", {0, 0}, {600, 600});
        child = MakeImage(parent->transform(), "Child", {0, 0}, {200, 200});
        other = MakeImage(canvas->transform(), "Other", {0, 700}, {200, 200});
        // All three recorders write to one list, so the order of events across objects can be
        // checked, not just within each.
        for (Image* i : {parent, child, other}) i->gameObject()->AddComponent<Recorder>()->log = &log;
        MakeEventSystem();
        Frame();
    }
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    Image *parent = nullptr, *child = nullptr, *other = nullptr;
};

// Enter and exit reach the element and its ancestors, child first, because a pointer over Child is
// also over Parent. Down, up and click go to Child alone, since it handles them itself. The
// closing exits come from the finger lifting.
TEST_F(PointerEventsTest, TapSendsEnterDownUpClickExit) {
    InputInjector finger(engine);
    finger.Tap(Centre(child));
    EXPECT_EQ(log, (std::vector<std::string>{"Child:enter", "Parent:enter", "Child:down", "Child:up", "Child:click",
                                             "Child:exit", "Parent:exit"}));
}

TEST_F(PointerEventsTest, ReleaseElsewhereGivesUpButNoClick) {
    InputInjector finger(engine);
    finger.Press(Centre(child));
    // Drops the enter and down events of the press, so the list below starts with the move.
    log.clear();
    finger.MoveTo(Centre(other));
    finger.Release();
    // The drag handler is the pressed element itself, so the press stays with it.
    EXPECT_EQ(log, (std::vector<std::string>{"Child:exit", "Parent:exit", "Other:enter", "Child:beginDrag",
                                             "Child:drag", "Child:up", "Child:endDrag", "Other:exit"}));
}

// A move of (5, 5) is about 7 pixels long; it must stay a tap, with a click and no drag.
TEST_F(PointerEventsTest, SmallMovesStayBelowTheDragThreshold) {
    InputInjector finger(engine);
    finger.Press(Centre(child));
    finger.MoveTo(Centre(child) + Vector2(5, 5));
    finger.Release();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Child:beginDrag"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Child:click"), 1);
}

// The ray still hits Child's image, but with its recorder disabled the events climb to the nearest
// enabled handler, which is Parent's.
TEST_F(PointerEventsTest, HandlersAreFoundOnParentsAndSkippedWhenDisabled) {
    child->GetComponent<Recorder>()->SetEnabled(false);
    InputInjector finger(engine);
    finger.Tap(Centre(child));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Parent:down"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Parent:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Child:down"), 0);
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    // Joins the recorder already on Child, so one object has two handlers for the same press.
    child->gameObject()->AddComponent<Thrower>();
    LogCapture capture;
    InputInjector finger(engine);
    finger.Tap(Centre(child));
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    // The click arrives after the throw, so the exception must not end the press or escape from
    // the frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Child:click"), 1);
}

TEST_F(UiTest, CameraCanvasElementsAreHitThroughTheirCamera) {
    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    // The camera stands off the world's origin, so screen pixels and world positions differ and a
    // hit has to go through the camera.
    camGo->transform()->SetPosition({50, 0, -10});
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    Image* box = MakeImage(canvas->transform(), "Box", {0, 0}, {100, 100});
    EventSystem* es = MakeEventSystem();
    Frame();
    auto hits = es->RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), box->gameObject());
    EXPECT_EQ(hits[0].camera.get(), cam);
    // Box spans x 490 to 590 on the screen, so x 600 is 10 pixels past its edge, and there is no
    // backdrop to catch the ray.
    EXPECT_TRUE(es->RaycastAll({540 + 60, 960}).empty());
    // An overlay drawn over the camera canvas wins.
    Canvas* overlay = MakeCanvas("Overlay");
    // Same place and size as Box, and neither canvas sets a sorting order, so the render mode
    // decides; Box stays in the list as the second hit.
    MakeImage(overlay->transform(), "Top", {0, 0}, {100, 100});
    Frame();
    hits = es->RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "Top");
}

}  // namespace
}  // namespace uitest
