// Draw order, culling and visibility, headless (no GL device): the render system must sort and
// notify exactly as it would with a GPU.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// Groups are created in list order and a parent is looked up among those already made, so an outer
// group's row must come before the rows of the groups inside it.
struct GroupSpec {
    const char* name;
    const char* parent;  // a group's name, or "" for the scene root
    const char* layer;
    int order;
    float z = 0;
};

// When the name matches a group, only the layer and order are used: the renderer then stands where
// the group stands, so parent and z are not read.
struct RendererSpec {
    const char* name;    // a group's name puts the renderer on that group's own object
    const char* parent;  // a group's name, or ""
    const char* layer;
    int order;
    float z = 0;
};

struct SortCase {
    const char* what;
    std::vector<GroupSpec> groups;
    std::vector<RendererSpec> renderers;  // created (and enabled) in this order
    // Holds object names, so every renderer in a row needs a name of its own for the comparison to
    // tell them apart.
    std::vector<std::string> expected;    // draw order, first drawn first
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SortCase& c) { return os << c.what; }

// RenderTest brings the scene and camera. WithParamInterface only adds GetParam(), so the fixture
// does not inherit a second ::testing::Test.
class SortOrderTest : public RenderTest, public ::testing::WithParamInterface<SortCase> {
protected:
    void SetUp() override { RenderTest::SetUp(); }
    void TearDown() override { RenderTest::TearDown(); }
};

// Builds the row's groups, then its renderers, and compares the names in DrawOrder with the
// expected list.
TEST_P(SortOrderTest, DrawOrderFollowsLayerRankGroupOrderAndDistance) {
    const SortCase& c = GetParam();
    LogCapture log;  // unknown sorting layers are reported; the order must hold anyway
    std::map<std::string, GameObject*> groups;
    for (const GroupSpec& g : c.groups) {
        // An empty string ends at its first character, which selects the scene root. A parent name
        // not yet in the map makes at() throw, so a misordered row fails instead of building
        // another tree.
        Transform* parent = *g.parent ? groups.at(g.parent)->transform() : nullptr;
        GameObject* go = GameObject::Create(g.name, parent);
        // The group's z stands for its members when keys tie: a group at z 5 is 15 from the
        // camera, so its member given z -3 still draws before a free renderer at z 0, which is 10
        // away.
        go->transform()->SetPosition({0, 0, g.z});
        auto* sg = go->AddComponent<SortingGroup>();
        sg->sortingLayerName = g.layer;
        // Outsiders compare against this order, not the members' own: with the group at 5, members
        // at -100 and 100 both fall between free renderers at 0 and 10.
        sg->sortingOrder = g.order;
        groups[g.name] = go;
    }
    // List order is the enabling order, which is the last tie-break. The row with equal layer,
    // order and z throughout depends on it to get A, B, C.
    for (const RendererSpec& r : c.renderers) {
        SpriteRenderer* sr;
        // A renderer on the group's object counts as a member, so its own order matters only
        // inside the group: with 50 on the renderer and 0 on the group, it still draws before a
        // free renderer at 1.
        if (auto own = groups.find(r.name); own != groups.end()) {
            sr = own->second->AddComponent<SpriteRenderer>();
            sr->SetSprite(Sprite::White());
        } else {
            sr = Square(r.name, rendertest::kWhite, {0, 0, r.z}, 1.0f,
                        *r.parent ? groups.at(r.parent)->transform() : nullptr);
        }
        // These are set after the component exists, so the sort has to use the values current when
        // DrawOrder is called.
        sr->sortingLayerName = r.layer;
        sr->sortingOrder = r.order;
    }
    std::vector<std::string> got;
    for (Renderer* r : renders().DrawOrder(*camera)) got.push_back(r->gameObject()->name);
    // Nested groups resolve level by level: F at -1 precedes Outer at 0; inside Outer, O1 at 0
    // precedes Inner at 1; inside Inner, I1 at -5 precedes I2 at 5. That gives F, O1, I1, I2.
    EXPECT_EQ(got, c.expected);
}

// Camera at z = -10 looking along +z: larger z is farther.
INSTANTIATE_TEST_SUITE_P(
    Table, SortOrderTest,
    ::testing::Values(
        SortCase{"orders within one layer", {}, {{"A", "", "Default", 2}, {"B", "", "Default", -1}, {"C", "", "Default", 0}},
                 {"B", "C", "A"}},
        SortCase{"layer rank beats order",
                 {},
                 {{"A", "", "Picked", -100}, {"B", "", "Default", 100}, {"C", "", "TopSharpen", -5}},
                 {"B", "A", "C"}},
        SortCase{"an unknown layer sorts as Default",
                 {},
                 {{"A", "", "NoSuchLayer", 1}, {"B", "", "Default", 0}, {"C", "", "Picked", 0}},
                 {"B", "A", "C"}},
        SortCase{"farther first on equal keys",
                 {},
                 {{"A", "", "Default", 0, 5}, {"B", "", "Default", 0, 0}, {"C", "", "Default", 0, -2}},
                 {"A", "B", "C"}},
        SortCase{"full ties keep enabling order",
                 {},
                 {{"A", "", "Default", 0}, {"B", "", "Default", 0}, {"C", "", "Default", 0}},
                 {"A", "B", "C"}},
        SortCase{"a group sorts as one unit at its own order",
                 {{"G", "", "Default", 5}},
                 {{"G1", "G", "Default", 100}, {"F", "", "Default", 0}, {"G2", "G", "Default", -100}, {"H", "", "Default", 10}},
                 {"F", "G2", "G1", "H"}},
        SortCase{"a group's layer counts, not its members'",
                 {{"G", "", "Default", 0}},
                 {{"G1", "G", "TopSharpen", 0}, {"F", "", "Picked", 0}},
                 {"G1", "F"}},
        SortCase{"members of a group sort by their own layer inside it",
                 {{"G", "", "Picked", 0}},
                 {{"G1", "G", "TopSharpen", -9}, {"G2", "G", "Default", 9}},
                 {"G2", "G1"}},
        SortCase{"nested groups",
                 {{"Outer", "", "Default", 0}, {"Inner", "Outer", "Default", 1}},
                 {{"I2", "Inner", "Default", 5}, {"O1", "Outer", "Default", 0}, {"I1", "Inner", "Default", -5},
                  {"F", "", "Default", -1}},
                 {"F", "O1", "I1", "I2"}},
        SortCase{"a group's position breaks distance ties",
                 {{"G", "", "Default", 0, 5}},
                 {{"F", "", "Default", 0, 0}, {"G1", "G", "Default", 0, -3}},
                 {"G1", "F"}},
        SortCase{"a renderer on the group's own object belongs to the group",
                 {{"G", "", "Default", 0}},
                 {{"G", "", "Default", 50}, {"F", "", "Default", 1}},
                 {"G", "F"}}));

// ---- the masks each renderer is drawn through ----

struct MaskScopeCase {
    const char* what;
    bool rendererInGroup;
    SpriteMaskInteraction interaction;
    // Scope runs one way: a mask inside the group leaves renderers outside it alone, while a mask
    // outside still acts on members of a group that has no mask of its own.
    bool maskInGroup;
    bool maskOutOfRange;  // a custom range that ends below the renderer's order
    bool maskFarAway;     // outside the camera's view
    // True when the piece's mask list must hold exactly this mask, false when it must be empty.
    bool applies;
};

std::ostream& operator<<(std::ostream& os, const MaskScopeCase& c) { return os << c.what; }

class MaskScopeTest : public RenderTest, public ::testing::WithParamInterface<MaskScopeCase> {
protected:
    void SetUp() override { RenderTest::SetUp(); }
    void TearDown() override { RenderTest::TearDown(); }
};

// Sets up one piece, one group and one mask per row, then reads the mask list that the draw order
// attaches to the piece.
TEST_P(MaskScopeTest, ARendererIsDrawnThroughTheMasksThatActOnIt) {
    const MaskScopeCase& c = GetParam();
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>();
    SpriteRenderer* piece = Square("Piece", rendertest::kWhite, {0, 0, 0}, 1.0f, c.rendererInGroup ? group->transform() : nullptr);
    piece->maskInteraction = c.interaction;
    // One above the custom range's front order of 2, so the range alone decides the out-of-range
    // row.
    piece->sortingOrder = 3;
    // The group needs a renderer of its own to count when the piece is outside it.
    Square("Member", rendertest::kWhite, {1, 0, 0}, 1.0f, group->transform());
    GameObject* maskObject = GameObject::Create("Mask", c.maskInGroup ? group->transform() : nullptr);
    // At x 50 the mask is far outside the view of -5..5, while the piece stays in view and is
    // still drawn.
    maskObject->transform()->SetPosition({c.maskFarAway ? 50.0f : 0.0f, 0, 0});
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::White());
    // The range covers orders -5 to 2 and the piece has 3. Without the active flag the row would
    // be the same as the free mask one, which applies.
    if (c.maskOutOfRange) {
        mask->isCustomRangeActive = true;
        mask->frontSortingOrder = 2;
        mask->backSortingOrder = -5;
    }
    std::vector<SpriteMask*> masks;
    // Member is drawn too, so the piece's entry is picked out by pointer.
    for (const auto& drawn : renders().DrawOrderWithMasks(*camera))
        if (drawn.renderer == piece) masks = drawn.masks;
    EXPECT_EQ(masks, c.applies ? std::vector<SpriteMask*>{mask} : std::vector<SpriteMask*>{});
}

// After the interaction, the three flags in each row are mask in group, out of range and far away;
// the last value is the expected result.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskScopeTest,
    ::testing::Values(
        MaskScopeCase{"a free mask on a free renderer", false, SpriteMaskInteraction::VisibleInsideMask, false, false, false, true},
        MaskScopeCase{"no interaction, no masks", false, SpriteMaskInteraction::None, false, false, false, false},
        MaskScopeCase{"a group's mask on its member", true, SpriteMaskInteraction::VisibleOutsideMask, true, false, false, true},
        MaskScopeCase{"a group's mask leaves a free renderer", false, SpriteMaskInteraction::VisibleInsideMask, true, false, false, false},
        MaskScopeCase{"a free mask on a member of a group holding none", true, SpriteMaskInteraction::VisibleInsideMask, false, false, false, true},
        MaskScopeCase{"out of the mask's custom range", false, SpriteMaskInteraction::VisibleInsideMask, false, true, false, false},
        MaskScopeCase{"a mask the camera does not see", false, SpriteMaskInteraction::VisibleInsideMask, false, false, true, false}));

// ---- culling and what counts as drawn ----

TEST_F(RenderTest, DrawOrderLeavesOutWhatTheCameraCannotSee) {
    SpriteRenderer* inView = Square("InView", rendertest::kWhite, {0, 0, 0});
    // Two units wide, so it spans 8..10 and misses the view entirely.
    Square("FarRight", rendertest::kWhite, {9, 0, 0});                 // view is x in -5..5
    SpriteRenderer* edge = Square("TouchingEdge", rendertest::kWhite, {5.9f, 0, 0});  // spans 4.9..6.9
    // Stands inside the view, so only its layer can keep it out of the list.
    SpriteRenderer* culledLayer = Square("OtherLayer", rendertest::kWhite, {0, 1, 0});
    culledLayer->gameObject()->SetLayer(8);
    // Clears bit 8 and leaves the other bits set, so objects on the remaining layers are still
    // drawn.
    camera->cullingMask = ~(1 << 8);
    // This one and the inactive one share InView's position, so their state, not their place, is
    // what excludes them.
    SpriteRenderer* disabled = Square("Disabled", rendertest::kWhite, {0, 0, 0});
    disabled->SetEnabled(false);
    Square("Inactive", rendertest::kWhite, {0, 0, 0})->gameObject()->SetActive(false);
    // An enabled mask in view shapes other renderers but gets no entry of its own in the draw
    // order.
    auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::White());

    // The comparison includes order: both have the same layer, order and z, so the one enabled
    // first comes first.
    EXPECT_EQ(renders().DrawOrder(*camera), (std::vector<Renderer*>{inView, edge}));
}

TEST_F(RenderTest, RotatedAndScaledRenderersAreCulledByTheirWorldBounds) {
    // A thin bar far to the left, turned 90 degrees: its world box is tall and narrow.
    SpriteRenderer* bar = Square("Bar", rendertest::kWhite, {-5.4f, 0, 0});
    // Makes the bar 10 x 1. Left unturned it would span -10.4..-0.4 in x.
    bar->transform()->SetLocalScale({10, 1, 1});
    bar->transform()->SetRotation(math::AngleZ(90));
    const Bounds b = bar->bounds();
    // A quarter turn in floats is not exact, hence the tolerance.
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 10.0f, 1e-4f);
    EXPECT_EQ(renders().DrawOrder(*camera), (std::vector<Renderer*>{bar}));  // spans -5.9..-4.9
    // Turned, the bar now spans -6.5..-5.5 and is out of view. Bounds that ignored the turn would
    // span -11..-1 and keep it, so this check is what proves the rotation counts.
    bar->transform()->SetPosition({-6.0f, 0, 0});
    EXPECT_TRUE(renders().DrawOrder(*camera).empty());
}

// ---- visibility callbacks ----

class Watcher : public Behaviour, public IVisibilityHandler {
public:
    int visible = 0, invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

TEST_F(RenderTest, VisibilityCallbacksFollowTheCameraHeadless) {
    // With no device current, the callbacks below can only come from culling, not from anything
    // drawn.
    ASSERT_EQ(gl::Device::current(), nullptr);
    SpriteRenderer* r = Square("Piece", rendertest::kWhite, {20, 0, 0});
    auto* w = r->gameObject()->AddComponent<Watcher>();
    LogCapture log;

    // Visibility is brought up to date by a frame, so each camera move below is followed by a Step
    // before it is checked.
    engine.Step(0.02f);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(w->visible + w->invisible, 0);  // never seen: nothing to report

    camera->transform()->SetPosition({20, 0, -10});
    engine.Step(0.02f);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(w->visible, 1);
    engine.Step(0.02f);
    EXPECT_EQ(w->visible, 1);  // once per change, not per frame

    camera->transform()->SetPosition({0, 0, -10});
    engine.Step(0.02f);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(w->invisible, 1);

    // A second camera that sees it makes it visible again; disabling the renderer hides it.
    MakeCamera("Second", {20, 0, -10});
    // The first camera is still at x 0 and misses the piece; being seen by one camera is enough.
    engine.Step(0.02f);
    EXPECT_EQ(w->visible, 2);
    // Disabling reports at once, with no Step in between, and the Step that follows must not
    // report the same change again.
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(w->invisible, 2);
    engine.Step(0.02f);
    EXPECT_EQ(w->invisible, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(renders().lastFrameStats().drawCalls, 0);
}

class DestroyOnSight : public Behaviour, public IVisibilityHandler {
public:
    void OnBecameVisible() override {
        // Destruction is requested before the throw, so it has to take effect although the handler
        // never returns normally.
        Destroy(gameObject());
        throw std::runtime_error("handler failure");
    }
};

TEST_F(RenderTest, AHandlerThatThrowsOrDestroysItsObjectIsContained) {
    SpriteRenderer* r = Square("Piece", rendertest::kWhite, {0, 0, 0});
    r->gameObject()->AddComponent<DestroyOnSight>();
    r->gameObject()->AddComponent<Watcher>();
    LogCapture log;
    engine.Step(0.02f);
    // The first frame runs the handler; the second must get through a scene whose renderer was
    // destroyed during that callback.
    engine.Step(0.02f);
    // The exception must not leave Step: it is caught there and its text logged as an error.
    EXPECT_TRUE(log.Contains("handler failure", LogLevel::Error));
    EXPECT_TRUE(renders().DrawOrder(*camera).empty());
}

}  // namespace
