// UI screens authored in data, and the UI tween shortcuts.
#include <string>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

using UiDataTest = UiTest;

// Every UI component, loaded from data by its short name.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 2},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
     "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 1},
    {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": 0.5}
  ],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -50], "sizeDelta": [-100, 200]},
      {"type": "Text", "text": "Levels", "fontSize": 90, "fontStyle": "Bold", "alignment": "MiddleCenter",
       "color": "#ffffff"},
      {"type": "Shadow", "effectDistance": [3, -3]}]},
    {"name": "Scroller", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": "#00000000"},
      {"type": "PageScroller", "content": {"ref": "Scroller/Content"}, "pagination": {"ref": "Dots"},
       "movementAxis": "Horizontal", "snapEase": "OutBack", "swipeThreshold": 120}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
       "children": [{"name": "Page", "components": [{"type": "RectTransform"},
         {"type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [30, 75], "padding": {"left": 63},
          "constraint": "FixedColumnCount", "constraintCount": 4, "startCorner": "UpperLeft"}]}]}]},
    {"name": "Dots", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup", "allowSwitchOff": false}],
     "children": [{"name": "Dot", "components": [{"type": "RectTransform"}, {"type": "Image"},
       {"type": "Toggle", "isOn": true, "group": {"ref": "Dots"}}]}]},
    {"name": "Volume", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.25, "direction": "LeftToRight"}]},
    {"name": "List", "components": [{"type": "RectTransform"},
      {"type": "ScrollRect", "horizontal": false, "movementType": "Clamped", "inertia": false}]},
    {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Sliced"},
      {"type": "Button", "interactable": false}]},
    {"name": "Events", "components": [{"type": "EventSystem", "pixelDragThreshold": 20}]}
  ]
})";

// Parses the screen into a template, makes an instance and reads back at least one value from most
// of the components, so a type that is not registered or a field that is not read shows up here.
TEST_F(UiDataTest, EveryComponentLoadsByItsShortName) {
    // Capturing starts before the parse, so messages from parsing, instantiating and the first
    // frame are all collected.
    LogCapture capture;
    GameObject* tpl = ObjectReader::ParsePrefab(kScreen, "Screen.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* screen = Instantiate(tpl);
    Frame();
    // Any captured line fails the test, whatever its level, and its text becomes the failure
    // message.
    for (const auto& line : capture.lines()) ADD_FAILURE() << line.text;

    auto* canvas = screen->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_FLOAT_EQ(screen->GetComponent<CanvasGroup>()->alpha, 0.5f);
    // Paths run from the screen's root through child names, as in "Scroller/Content/Page".
    auto find = [&](const char* path) { return screen->transform()->Find(path)->gameObject(); };
    auto* title = find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Levels");
    EXPECT_EQ(title->alignment, UiAnchor::MiddleCenter);
    EXPECT_EQ(title->fontStyle, UiFontStyle::Bold);
    // The title stretches across the width less 100, so it is 980 wide and starts at x 50. Its top
    // pivot hangs 50 below the screen's top, at 1870, and with a height of 200 its bottom lies at
    // 1670, which is 1920 - 250.
    EXPECT_TRUE(RectNear(ScreenRect(*find("Title")->GetComponent<RectTransform>()), {50, 1920 - 250, 980, 200}));
    auto* scroller = find("Scroller")->GetComponent<PageScroller>();
    EXPECT_EQ(scroller->snapEase, Ease::OutBack);
    // The one child of Content makes one page, and the one Toggle under Dots, reached through the
    // pagination reference, makes one pagination toggle.
    EXPECT_EQ(scroller->pageCount(), 1);
    EXPECT_EQ(scroller->paginationToggles().size(), 1u);
    auto* grid = find("Scroller/Content/Page")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->padding.left, 63);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    auto* dot = find("Dots/Dot")->GetComponent<Toggle>();
    EXPECT_TRUE(dot->isOn());
    // The group is compared with the one found under the instance, so a reference that still
    // pointed into the template would fail here.
    EXPECT_EQ(dot->group(), find("Dots")->GetComponent<ToggleGroup>());
    EXPECT_FLOAT_EQ(find("Volume")->GetComponent<Slider>()->value(), 0.25f);
    EXPECT_FALSE(find("List")->GetComponent<ScrollRect>()->horizontal);
    // In the data this field is called "imageType", because "type" already names the component.
    EXPECT_EQ(find("Play")->GetComponent<Image>()->type, Image::Type::Sliced);
    EXPECT_FALSE(find("Play")->GetComponent<Button>()->interactable);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, 20);
}

// One bad value costs only its own field: the canvas is still made, the component after it still
// loads, and the template is returned rather than null.
TEST_F(UiDataTest, BadFieldsAreReportedAndTheRestLoads) {
    LogCapture capture;
    GameObject* tpl = ObjectReader::ParsePrefab(R"({"name": "S", "components": [
        {"type": "Canvas", "renderMode": "Sideways"},
        {"type": "CanvasScaler", "matchWidthOrHeight": 1}]})", "Bad.json");
    ASSERT_NE(tpl, nullptr);
    // Exactly one error, so the valid fields must not log any.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("Sideways", LogLevel::Error));
    // The refused "Sideways" leaves the field at ScreenSpaceOverlay.
    EXPECT_EQ(tpl->GetComponent<Canvas>()->renderMode, RenderMode::ScreenSpaceOverlay);
    EXPECT_FLOAT_EQ(tpl->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1.0f);
}

// Runs four tweens at once on two objects, checks them halfway and past the end, then checks the
// ways a tween stops early and what a null target does.
TEST_F(UiTest, TweenShortcutsAnimateTheirComponent) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas->transform(), "I", {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    Text* text = MakeRect(canvas->transform(), "T", Vector2(0.5f), Vector2(0.5f), {0, 0}, {100, 100})
                     ->gameObject()->AddComponent<Text>();
    RectTransform* rt = image->rectTransform();
    // Linear easing is what makes the halfway values below plain halves.
    tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    tweens::Fade(text, 0.0f, 1.0f).SetEase(Ease::Linear);
    tweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    tweens::AnchorPos(rt, {100, 200}, 1.0f).SetEase(Ease::Linear);
    // Half of each 1 s tween: the alphas and the fill go from 1 to 0 and stand at 0.5, and x goes
    // from 0 to 100 and stands at 50.
    engine.Advance(0.5f);
    EXPECT_NEAR(image->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(text->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    // A tolerance of 2 on a 100 unit move is the same 2% as the 0.02 allowed above.
    EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 2.0f);
    // The total is now 1.1 s, past the end, so the values must sit on their targets exactly,
    // without overshoot.
    engine.Advance(0.6f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 200));
    // Centre works from the world corners, so this checks the transform as well as the stored
    // anchored position: 960 is the screen's middle and 200 the move.
    EXPECT_NEAR(Centre(*rt).y, 960.0f + 200.0f, 1e-3f) << "the transform follows";

    // Killed by their target, and dropped with it.
    tweens::ColorTo(image, {1, 0, 0, 1}, 1.0f);
    // Only the colour tween is counted, as the earlier ones on this image have finished.
    EXPECT_EQ(tweens::Kill(image), 1);
    tweens::AnchorPosY(rt, 0.0f, 1.0f);
    // The tween is still running when its target goes; it must drop out by itself during the next
    // advance. The image sits on the same object, so neither pointer may be used after this.
    Destroy(rt->gameObject());
    engine.Advance(0.5f);
    EXPECT_EQ(tweens::PlayingCount(), 0);

    LogCapture capture;
    // A null target gives back an inactive handle and one logged error instead of a crash.
    EXPECT_FALSE(tweens::Fade(nullptr, 0.0f, 1.0f).IsActive());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace uitest
