// Shared interaction components played through the primary pointer: pick order, drag offsets and
// depth, lifted sorting, the input gates, snapping and returning, swaps, rotation windows and
// multi-tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/interaction/DraggableObject.h"
#include "framework/interaction/InputManager.h"
#include "framework/interaction/InteractionTypes.h"
#include "framework/interaction/RotatableObject.h"
#include "framework/interaction/TappableObject.h"
#include "framework/sound/SoundTypes.h"
#include "framework/state/SettingsState.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;

// 512 x 1024 pixels over 16 world units: 64 pixels per unit, so the points used below land on
// whole pixels and convert back exactly.
harness::GameplayConfig Config() {
    harness::GameplayConfig c;
    c.harness.screenWidth = 512;
    c.harness.screenHeight = 1024;
    // This is half the view's height: 16 units on 1024 pixels give 64 pixels per unit, and 512
    // pixels give a view 8 units wide. Changing one of the three numbers moves test points off
    // whole pixels, and the exact position checks below depend on them.
    c.harness.orthographicSize = 8.0f;
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/interaction";
    return c;
}

/// A level object: an input manager on the default layer plus `children` (JSON objects).
std::string Level(const std::string& children, const std::string& manager = R"("layerMask": ["Default"])") {
    // The manager text is spliced in after the component's type, so it must hold at least one JSON
    // field and no trailing comma. The separator before the children is added here when there are
    // some; a caller with several children joins them with ", " itself.
    return R"({"name": "Level", "children": [{"name": "Input", "components": [{"type": "InputManager", )" + manager +
           "}]}" + (children.empty() ? "" : ", " + children) + "]}";
}

/// A unit-square piece at (x, y, z) with a sprite renderer of the given order and `component`.
std::string Piece(const std::string& name, Vector3 p, int order, const std::string& component,
                  const std::string& extra = "") {
    // The component text follows the renderer and the collider and may hold several objects
    // separated by commas. The extra text is appended straight after it, so it has to bring its
    // own leading comma, as in ", {...}". Coordinates are written with the six decimals of
    // std::to_string, enough for quarters and halves to survive exactly.
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(p.x) + ", " +
           std::to_string(p.y) + ", " + std::to_string(p.z) + R"(]}, "components": [{"type": "SpriteRenderer", )" +
           R"("sortingOrder": )" + std::to_string(order) + R"(}, {"type": "BoxCollider2D", "size": [1, 1]}, )" +
           component + extra + "]}";
}

// Each test gets a fresh harness and finger, loads a level from JSON built by Level and Piece,
// drives it with Press, MoveTo and Release, then reads the scene back by object name. The input
// gates are static and outlive a test, so they are opened both before and after it.
class InteractionTest : public ::testing::Test {
protected:
    // Runs before the test body, so the component types are registered before a level's JSON names
    // them. Both gates start open because a closed one would stop the manager from picking.
    void SetUp() override {
        RegisterInteractionTypes();
        Velmora::Core::RegisterSoundTypes();
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
    }
    // An error logged during the test fails it even when its own checks passed. The sound setting
    // is not restored here, so a test that switches it off must switch it on again itself.
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
        for (const std::string& e : h.errors()) ADD_FAILURE() << "logged error: " << e;
    }

    // The extra frame after loading lets the new components start before the finger touches
    // anything. The root is returned so that a test can switch the whole level off later.
    GameObject* Load(const std::string& json) {
        GameObject* root = h.LoadJson(json, "interaction.json");
        h.Step();
        return root;
    }
    // Gives null both for an unknown name and for an object without the component, so a wrong name
    // shows up at the first use of the result.
    template <typename T> T* Get(const char* name) {
        GameObject* go = h.Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    InputManager* manager() { return Get<InputManager>("Input"); }
    // Unlike Get, this does not check the name: the object has to exist.
    Vector3 At(const char* name) { return h.Find(name)->transform()->position(); }

    // The primary finger, driven frame by frame at world points.
    void Press(Vector3 world) { finger.Press(*h.camera(), world); }
    void MoveTo(Vector3 world) { finger.MoveTo(*h.camera(), world); }
    void Release() { finger.Release(); }
    // The piece keeps the offset at which it was grabbed, so it ends at `to` only when `from` is
    // its centre. Grabbed 0.25 to the right of the centre, it would end 0.25 to the left of `to`.
    void Drag(Vector3 from, Vector3 to) {
        Press(from);
        MoveTo(to);
        Release();
    }

    // Must stay declared before the finger, which is built from this harness's engine; members are
    // initialised in the order of declaration.
    harness::GameplayHarness h{Config()};
    engine::InputInjector finger{h.engine(), engine::InputInjector::Device::Touch, 0};
};

// ---- picking ----

struct PickCase {
    const char* what;
    int orderA;
    float zA;
    int orderB;
    float zB;
    const char* picked;
};

class PickOrderTest : public InteractionTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickOrderTest, TheTopPieceUnderThePointerIsPicked) {
    const PickCase& c = GetParam();
    // A covers x from -0.5 to 0.5 and B from -0.25 to 0.75, so the press at 0.1 hits both and the
    // ranking alone decides which one is taken.
    Load(Level(Piece("A", {0, 0, c.zA}, c.orderA, R"({"type": "DraggableObject"})") + ", " +
               Piece("B", {0.25f, 0, c.zB}, c.orderB, R"({"type": "DraggableObject"})")));
    Press({0.1f, 0, 0});
    ASSERT_TRUE(manager()->IsDragging());
    EXPECT_EQ(manager()->PickedObject()->name, c.picked);
    Release();
    EXPECT_FALSE(manager()->IsDragging());
}

// The rows fix the ranking: a higher sorting order wins first, then the smaller z, then the
// earlier hit. In the third row A wins with order 7 although B is nearer, at z -1 against 1.
INSTANTIATE_TEST_SUITE_P(Interaction, PickOrderTest,
                         ::testing::Values(PickCase{"higher order", 5, 0, 7, 0, "B"},
                                           PickCase{"higher order first", 7, 0, 5, 0, "A"},
                                           PickCase{"order beats depth", 7, 1, 5, -1, "A"},
                                           PickCase{"equal order, nearer z", 3, 0.5f, 3, -0.5f, "B"},
                                           PickCase{"equal order and z, earlier hit", 3, 0, 3, 0, "A"}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so spaces and
                             // commas are replaced: "equal order, nearer z" becomes
                             // "equal_order__nearer_z". Two descriptions that differ just in those
                             // characters would collide.
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (ch == ' ' || ch == ',') ch = '_';
                             return n;
                         });

TEST_F(InteractionTest, NothingIsPickedOffTheMaskWithoutAnInteractiveObjectOrWhileCompleting) {
    Load(Level(Piece("Ignored", {-3, 0, 0}, 0, R"({"type": "DraggableObject"})", "") + ", " +
               R"({"name": "Plain", "transform": {"position": [0, 0, 0]},
                   "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})" +
               ", " + Piece("Busy", {3, 0, 0}, 0, R"({"type": "DraggableObject", "isCompleting": true})")));
    // The manager's mask holds just the Default layer, so this move alone puts an otherwise
    // draggable piece out of reach.
    h.Find("Ignored")->SetLayer(engine::LayerMask::NameToLayer("Water"));
    // In order: a piece on the wrong layer, a collider without an interactive component, a piece
    // already completing, and a spot with no piece at all.
    for (Vector3 p : {Vector3(-3, 0, 0), Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(6, 5, 0)}) {
        Press(p);
        EXPECT_FALSE(manager()->IsDragging()) << p.x;
        Release();
    }
}

// ---- dragging ----

TEST_F(InteractionTest, APieceFollowsThePointerKeepingItsGrabOffsetAndDepth) {
    // The piece lies at z 2 while the finger works at z 0, so a drag that copied the pointer's
    // depth would be noticed.
    Load(Level(Piece("Piece", {0, 0, 2}, 0, R"({"type": "DraggableObject"})")));
    Press({0.25f, -0.25f, 0});
    // The offset is piece minus pointer: 0 - 0.25, 0 + 0.25 and 2 - 0. Adding its x and y to the
    // later pointer (3, 2) gives the (2.75, 2.25) expected below.
    EXPECT_EQ(manager()->dragOffset, Vector3(-0.25f, 0.25f, 2));
    EXPECT_EQ(manager()->pickedWorldDepth, 2.0f);
    MoveTo({3, 2, 0});
    EXPECT_EQ(At("Piece"), Vector3(2.75f, 2.25f, 2));  // z stays the piece's own
    // The pointer's position is reported at the depth of the held piece, hence z 2 although the
    // finger was moved at z 0.
    EXPECT_EQ(manager()->CurrentPointerWorldPosition(), Vector3(3, 2, 2));
    Release();
    EXPECT_EQ(At("Piece"), Vector3(2.75f, 2.25f, 2));  // no drop target: it stays
    EXPECT_EQ(manager()->pickedWorldDepth, 0.0f);
    EXPECT_EQ(manager()->dragOffset, Vector3(0.0f));
}

TEST_F(InteractionTest, APieceWithARigidBodyMovesThroughTheBody) {
    Load(Level(Piece("Piece", {0, 0, 0}, 0, R"({"type": "DraggableObject"})",
                     R"(, {"type": "Rigidbody2D", "bodyType": "Kinematic"})")));
    Drag({0, 0, 0}, {2, -1, 0});
    // The body and the transform must agree after the drag. If the transform alone were moved, the
    // body would still report its old position.
    EXPECT_EQ(h.Find("Piece")->GetComponent<engine::Rigidbody2D>()->position(), Vector2(2, -1));
    EXPECT_EQ(At("Piece"), Vector3(2, -1, 0));
}

TEST_F(InteractionTest, ClampKeepsTheDraggedPieceInsideItsBox) {
    Load(Level(Piece("Piece", {0, 0, 0}, 0,
                     R"({"type": "DraggableObject", "enableClamp": true, "minClampX": -1, "maxClampX": 1,
                         "minClampY": -2, "maxClampY": 0.5})")));
    Press({0, 0, 0});
    // Grabbed at its centre, the piece has no offset, so the pointer's (4, 4) is cut to the upper
    // limits (1, 0.5). The next move is cut from the pointer again, not from the clamped place,
    // and lands on (-1, -2).
    MoveTo({4, 4, 0});
    EXPECT_EQ(At("Piece"), Vector3(1, 0.5f, 0));
    MoveTo({-4, -4, 0});
    EXPECT_EQ(At("Piece"), Vector3(-1, -2, 0));
    Release();
}

TEST_F(InteractionTest, AHeldPieceIsLiftedToThePickedLayerAndGetsItsSortingBack) {
    Load(Level(Piece("Piece", {0, 0, 0}, 4, R"({"type": "DraggableObject"})")));
    auto* renderer = h.Find("Piece")->GetComponent<engine::SpriteRenderer>();
    // A layer other than the default makes the last checks meaningful: they pass if the old layer
    // was remembered, and fail if the piece were simply reset to a standard one.
    renderer->sortingLayerName = "TopSharpen";
    Press({0, 0, 0});
    EXPECT_EQ(renderer->sortingLayerName, "Picked");
    EXPECT_EQ(renderer->sortingOrder, 100);
    Release();
    EXPECT_EQ(renderer->sortingLayerName, "TopSharpen");
    EXPECT_EQ(renderer->sortingOrder, 4);
    EXPECT_EQ(manager()->pickedSpriteRenderer.get(), nullptr);
}

// ---- gates ----

struct GateCase {
    bool inputDisabled;
    bool internetPanel;
    // When true, the manager stops picking while either gate is closed; when false it goes on
    // working through closed gates. The fourth case shows the latter with both gates closed.
    bool ignoreWhenInputDisabled;
    bool picks;
};

class GateTest : public InteractionTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, TheLevelGatesStopTheManagerUnlessItIgnoresThem) {
    const GateCase& c = GetParam();
    Load(Level(Piece("Piece", {0, 0, 0}, 0, R"({"type": "DraggableObject"})"),
               std::string(R"("layerMask": ["Default"], "ignoreWhenInputDisabled": )") +
                   (c.ignoreWhenInputDisabled ? "true" : "false")));
    // Set after loading, so the level starts with open gates and the result depends on what the
    // manager reads when the finger comes down.
    GameBase::isInputDisabled = c.inputDisabled;
    GameBase::isInternetPanel = c.internetPanel;
    Drag({0, 0, 0}, {2, 1, 0});
    EXPECT_EQ(At("Piece"), c.picks ? Vector3(2, 1, 0) : Vector3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Interaction, GateTest,
                         ::testing::Values(GateCase{false, false, true, true}, GateCase{true, false, true, false},
                                           GateCase{false, true, true, false}, GateCase{true, true, false, true}),
                         [](const auto& info) {
                             const GateCase& c = info.param;
                             return std::string(c.inputDisabled ? "InputDisabled" : "InputEnabled") +
                                    (c.internetPanel ? "_InternetPanel" : "") +
                                    (c.ignoreWhenInputDisabled ? "_Obeyed" : "_Ignored");
                         });

TEST_F(InteractionTest, AGateClosingDuringAHoldCancelsIt) {
    Load(Level(Piece("Piece", {0, 0, 0}, 2, R"({"type": "DraggableObject", "resetToInitialPositionOnCancel": true})")));
    auto* renderer = h.Find("Piece")->GetComponent<engine::SpriteRenderer>();
    Press({0, 0, 0});
    MoveTo({2, 2, 0});
    ASSERT_EQ(At("Piece"), Vector3(2, 2, 0));
    // The gate closes between two moves of the same hold. The next move gives the manager a frame
    // in which to notice it, and that frame must cancel the hold instead of taking the piece to
    // (3, 3).
    GameBase::isInputDisabled = true;
    MoveTo({3, 3, 0});
    EXPECT_FALSE(manager()->IsDragging());
    EXPECT_EQ(At("Piece"), Vector3(0, 0, 0));  // back to its start at once
    EXPECT_EQ(renderer->sortingLayerName, "Default");
    EXPECT_EQ(renderer->sortingOrder, 2);
    // The finger is still down when the gate opens again. Neither the rest of this touch nor its
    // release may pick the piece up again or move it.
    GameBase::isInputDisabled = false;
    Release();
    EXPECT_EQ(At("Piece"), Vector3(0, 0, 0));
}

// ---- drops ----

struct DropCase {
    const char* what;
    float distance;  // world units along x short of the slot
    bool resetToStart;
    bool snaps;
};

class DropTest : public InteractionTest, public ::testing::WithParamInterface<DropCase> {};

// The slot is at z 5 and the piece at z 1, yet a drop straight on it snaps, so depth does not
// count towards the distance. The limit itself is included: 0.5 snaps and 0.51 does not.
TEST_P(DropTest, ADropCloseEnoughSnapsOntoTheTarget) {
    const DropCase& c = GetParam();
    Load(Level(Piece("Piece", {-3, -2, 1}, 0,
                     std::string(R"({"type": "DraggableObject", "dropTarget": {"ref": "Slot"},
                                     "resetToInitialPositionOnCancel": )") +
                         (c.resetToStart ? "true" : "false") + "}") +
               R"(, {"name": "Slot", "transform": {"position": [3, 2, 5]}})"));
    auto* piece = Get<DraggableObject>("Piece");
    const Vector3 drop(3 - c.distance, 2, 0);
    Drag({-3, -2, 0}, drop);
    h.Advance(0.5f);
    if (c.snaps) {
        EXPECT_EQ(At("Piece"), Vector3(3, 2, 1));  // the target's x and y, its own z
        EXPECT_FALSE(h.Find("Piece")->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_EQ(h.raisedBy(piece, "onComplete"), 1);
    } else {
        // A missed drop either goes back to the start or stays under the finger, with the piece's
        // own z of 1 in both cases.
        const Vector3 expected = c.resetToStart ? Vector3(-3, -2, 1) : Vector3(drop.x, drop.y, 1);
        // Compared with a small tolerance because 3 - 0.51 = 2.49 units falls on pixel fraction
        // 159.36 and has no exact float value.
        EXPECT_LT(glm::distance(At("Piece"), expected), 1e-5f);
        EXPECT_TRUE(h.Find("Piece")->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_EQ(h.raisedBy(piece, "onComplete"), 0);
    }
    // The flag marks a completion in progress, not a finished one: it is false again after a snap
    // too. What keeps a snapped piece from being picked is its disabled collider.
    EXPECT_FALSE(piece->isCompleting);
}

INSTANTIATE_TEST_SUITE_P(Interaction, DropTest,
                         ::testing::Values(DropCase{"on the target", 0.0f, false, true},
                                           DropCase{"at the threshold", 0.5f, false, true},
                                           DropCase{"just beyond stays", 0.51f, false, false},
                                           DropCase{"just beyond returns", 0.51f, true, false},
                                           DropCase{"far away returns", 4.0f, true, false}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(InteractionTest, ThePieceGlidesToTheTargetAndCannotBePickedAgain) {
    Load(Level(Piece("Piece", {0, 0, 0}, 0, R"({"type": "DraggableObject", "dropTarget": {"ref": "Slot"}})") +
               R"(, {"name": "Slot", "transform": {"position": [2, 0, 0]}})"));
    auto* piece = Get<DraggableObject>("Piece");
    // The drop is 0.25 off on both axes, about 0.35 from the slot: near enough to snap, but far
    // enough to leave a glide that can be observed before it ends.
    Drag({0, 0, 0}, {1.75f, 0.25f, 0});
    EXPECT_TRUE(piece->isCompleting);
    EXPECT_TRUE(piece->dropTween.IsActive());
    EXPECT_FALSE(piece->CanInteract());
    h.Advance(0.3f);
    EXPECT_EQ(At("Piece"), Vector3(2, 0, 0));
    EXPECT_FALSE(piece->dropTween.IsActive());
    // A second drag from the snapped place must neither move the piece nor raise its completion
    // again.
    Drag({2, 0, 0}, {-2, 0, 0});
    EXPECT_EQ(At("Piece"), Vector3(2, 0, 0));
    EXPECT_EQ(h.raisedBy(piece, "onComplete"), 1);
}

TEST_F(InteractionTest, ASnapWithATargetSwapsThePieceForTheTargetsObject) {
    Load(Level(Piece("Piece", {0, 0, 0}, 0,
                     R"({"type": "DraggableObject", "dropTarget": {"ref": "Slot"}, "enableTarget": true})") +
               R"(, {"name": "Slot", "active": false, "transform": {"position": [1, 0, 0]}})"));
    // The slot starts inactive, so the drop has to work against the position of an object that is
    // switched off. After the glide the two trade places: the piece goes inactive and the slot's
    // object appears.
    Drag({0, 0, 0}, {1, 0, 0});
    h.Advance(0.3f);
    EXPECT_FALSE(h.Find("Piece")->activeSelf());
    EXPECT_TRUE(h.Find("Slot")->activeSelf());
}

TEST_F(InteractionTest, TheSnapSoundGoesThroughTheSoundServiceAndObeysTheSwitch) {
    const std::string piece = R"({"type": "AudioSource", "playOnAwake": false}, {"type": "DraggableObject",
        "dropTarget": {"ref": "Slot"}, "tapAudioSource": {"ref": "Piece"}, "tapSoundEffect": "Sounds/Gameplay/Tap"})";
    const std::string level =
        Level(Piece("Piece", {0, 0, 0}, 0, piece) + R"(, {"name": "Slot", "transform": {"position": [1, 0, 0]}})");
    GameObject* first = Load(level);
    Drag({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(h.soundsPlayed("Tap"), 1);

    // The first level is switched off so that its input manager does not answer the finger along
    // with the second level's.
    first->SetActive(false);
    SettingsState::SetSoundState(false);
    Load(level);
    Drag({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Get<DraggableObject>("Piece")->isCompleting);  // it snaps, in silence
    EXPECT_EQ(h.soundsPlayed("Tap"), 1);
    // The setting is shared by the whole process, so leaving it off would silence the tests that
    // run later.
    SettingsState::SetSoundState(true);
}

// ---- rotating ----

struct TurnCase {
    const char* what;
    int targetCount;
    std::vector<float> pointerY;  // pointer heights after the press at y = 0 (world units)
    int progress;
    // Raises are counted apart from progress because they are not capped: with a target of 1,
    // three alternations leave the progress at 1 but raise the event three times.
    int raises;
};

class TurnTest : public InteractionTest, public ::testing::WithParamInterface<TurnCase> {};

// With the default 180 degrees per unit: y 1/9 turns to -20, y -1/4 to +45, y 0 back to 0.
TEST_P(TurnTest, ProgressCountsAlternationsBetweenTheTwoWindows) {
    const TurnCase& c = GetParam();
    Load(Level(Piece("Dial", {0, 0, 0}, 0,
                     R"({"type": "RotatableObject", "targetCount": )" + std::to_string(c.targetCount) + "}")));
    auto* dial = Get<RotatableObject>("Dial");
    Press({0, 0, 0});
    // Heights are measured from the press, not added up: 1/9, 0, 1/9 turns the dial to -20, back
    // to 0 and to -20 again. Passing through 0 does not reach the other window, so the second
    // visit is not counted.
    for (float y : c.pointerY) MoveTo({0, y, 0});
    Release();
    EXPECT_EQ(dial->CurrentTargetProgress(), c.progress);
    EXPECT_EQ(h.raisedBy(dial, "onTargetAchieved"), c.raises);
    // A target of zero is treated as one here. Progress then stays at 0, so such a dial never
    // reports its count as reached.
    EXPECT_EQ(dial->HasReachedTargetCount(), c.progress >= std::max(c.targetCount, 1));
}

// In the fourth row the heights 0.05 and -0.2 turn the dial to -9 and +36, which both miss the
// windows that -20 and +45 reach.
INSTANTIATE_TEST_SUITE_P(
    Interaction, TurnTest,
    ::testing::Values(TurnCase{"negative then positive", 2, {1.0f / 9, -0.25f}, 2, 2},
                      TurnCase{"negative twice in a row counts once", 2, {1.0f / 9, 0.0f, 1.0f / 9}, 1, 1},
                      TurnCase{"full count still raises", 1, {1.0f / 9, -0.25f, 1.0f / 9}, 1, 3},
                      TurnCase{"between the windows counts nothing", 2, {0.05f, -0.2f}, 0, 0},
                      TurnCase{"zero target never counts", 0, {1.0f / 9, -0.25f}, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(InteractionTest, MovingThePointerUpTurnsClockwiseAndTheDialStaysPut) {
    Load(Level(Piece("Dial", {0, 0, 0}, 0, R"({"type": "RotatableObject"})")));
    auto* dial = Get<RotatableObject>("Dial");
    Press({0.25f, 0, 0});
    // The sideways part of the move, 0.75, has no effect; the rise of 0.25 gives 0.25 * -180 =
    // -45. The transform reports the same angle within 0 to 360, hence 315.
    MoveTo({1, 0.25f, 0});
    EXPECT_NEAR(dial->currentRotationZ, -45.0f, 1e-3f);
    EXPECT_NEAR(h.Find("Dial")->transform()->localEulerAngles().z, 315.0f, 1e-3f);
    EXPECT_EQ(At("Dial"), Vector3(0, 0, 0));  // not draggable
    Release();
    // A new hold starts from the angle reached.
    Press({0, 0, 0});
    // Half a unit down adds 90 degrees to the -45 left by the first hold, which gives 45. A hold
    // that began from zero would give 90.
    MoveTo({0, -0.5f, 0});
    EXPECT_NEAR(dial->currentRotationZ, 45.0f, 1e-3f);
    Release();
}

TEST_F(InteractionTest, ClampAndCancelKeepTheTurnInBounds) {
    Load(Level(Piece("Dial", {0, 0, 0}, 0,
                     R"({"type": "RotatableObject", "clampRotation": true, "minRotationZ": -30, "maxRotationZ": 30,
                         "resetToInitialRotationOnCancel": true})")));
    auto* dial = Get<RotatableObject>("Dial");
    Press({0, 0, 0});
    // One unit up asks for -180 degrees and is cut to the lower limit. The next hold starts from
    // that clamped -30, so its +45 leads to 15.
    MoveTo({0, 1, 0});
    EXPECT_EQ(dial->currentRotationZ, -30.0f);
    Release();
    Press({0, 0, 0});
    MoveTo({0, -0.25f, 0});
    EXPECT_NEAR(dial->currentRotationZ, 15.0f, 1e-3f);
    GameBase::isInputDisabled = true;
    // The finger stays where it is: one frame with the gate closed is enough to cancel the hold,
    // without a move or a release.
    h.Step();
    EXPECT_EQ(dial->currentRotationZ, -30.0f);  // back to the angle at which this hold began
    GameBase::isInputDisabled = false;
    Release();
}

TEST_F(InteractionTest, ReenablingTheDialResetsItsProgress) {
    Load(Level(Piece("Dial", {0, 0, 0}, 0, R"({"type": "RotatableObject", "enableDebugLogs": true})")));
    auto* dial = Get<RotatableObject>("Dial");
    // A turn to -20 reaches the negative window once, which gives the progress that the reset has
    // to clear and the log line searched for below.
    Drag({0, 0, 0}, {0, 1.0f / 9, 0});
    ASSERT_EQ(dial->CurrentTargetProgress(), 1);
    bool logged = false;
    for (const auto& line : h.logs())
        logged = logged || line.text.starts_with("[RotatableObject] Dial: Progress increased in zone Negative at -20.00");
    EXPECT_TRUE(logged);
    dial->SetEnabled(false);
    dial->SetEnabled(true);
    EXPECT_EQ(dial->CurrentTargetProgress(), 0);
    // The remembered window has to be cleared with the count. Otherwise a first turn into the
    // negative window after re-enabling would pass for a repeat and not be counted.
    EXPECT_EQ(dial->lastCountedZone, RotationZone::None);
}

// ---- tapping ----

TEST_F(InteractionTest, MultiTapTakesEveryTapAndThenTurnsItsColliderOff) {
    Load(Level(Piece("Button", {0, 0, 0}, 0,
                     R"({"type": "TappableObject", "enableMultiTap": true, "targetTapCount": 3})")));
    auto* button = Get<TappableObject>("Button");
    auto* collider = h.Find("Button")->GetComponent<engine::Collider2D>();
    // The fourth tap goes one past the target: the count must stay at 3 and the collider off. The
    // completing check is skipped for that tap.
    for (int tap = 1; tap <= 4; ++tap) {
        finger.Tap(*h.camera(), {0, 0, 0});
        EXPECT_TRUE(tap > 3 || button->isCompleting) << tap;
        // Long enough for the tap's animation to end, so the next tap meets a button that is idle
        // again.
        h.Advance(0.3f);
        EXPECT_EQ(button->currentTapCount, std::min(tap, 3)) << tap;
        EXPECT_EQ(collider->enabled(), tap < 3) << tap;
    }
    // The event is raised for each of the three counted taps, not once at the target, and the
    // fourth tap adds none.
    EXPECT_EQ(h.raisedBy(button, "onComplete"), 3);
    EXPECT_TRUE(button->HasReachedTargetTapCount());
    EXPECT_EQ(h.Find("Button")->transform()->localScale(), Vector3(1, 1, 1));  // back after each punch
}

TEST_F(InteractionTest, ATapPunchesShowsTheTappedPictureAndSwaps) {
    Load(Level(Piece("Button", {0, 0, 0}, 0,
                     R"({"type": "TappableObject", "tappedSprite": "shape:circle", "tapPunchScale": 0.5,
                         "tapAnimationDuration": 0.5, "tapEase": "Linear", "dropTarget": {"ref": "Pressed"},
                         "enableTarget": true})") +
               R"(, {"name": "Pressed", "active": false})"));
    auto* button = Get<TappableObject>("Button");
    auto* renderer = h.Find("Button")->GetComponent<engine::SpriteRenderer>();
    finger.Press(*h.camera(), {0, 0, 0});
    EXPECT_FALSE(button->isCompleting);  // the tap completes on release
    finger.Release();
    EXPECT_TRUE(button->isCompleting);
    // The release itself took one frame, so this is frame 14 and the picture must still be the old
    // one. Piece gives the renderer no sprite, so an empty sprite means unchanged.
    h.Step(13);
    EXPECT_FALSE(renderer->sprite);
    h.Step();  // 15 frames of 1/60 s since the release: the top of the punch, where the picture changes
    // Fifteen frames are 0.25 s, half of the 0.5 s animation, where the scale peaks at 1 + 0.5.
    EXPECT_NEAR(h.Find("Button")->transform()->localScale().x, 1.5f, 1e-3f);
    EXPECT_TRUE(renderer->sprite);
    // Covers the remaining 0.25 s; the swap with the target and the event come at the end of the
    // animation.
    h.Advance(0.3f);
    EXPECT_FALSE(h.Find("Button")->activeSelf());
    EXPECT_TRUE(h.Find("Pressed")->activeSelf());
    EXPECT_EQ(h.raisedBy(button, "onComplete"), 1);
}

// Two buttons differ in one component, the controller, and both are tapped with the sound setting
// off. Both clips are counted as played, since a muted source still plays; the mute flag is what
// tells the two apart.
TEST_F(InteractionTest, TheTapClipPlaysOnTheOwnSourceWhichOnlyAControllerMutes) {
    const auto button = [](const char* name, float x, const char* extra) {
        return Piece(name, {x, 0, 0}, 0,
                     std::string(R"({"type": "AudioSource", "playOnAwake": false}, {"type": "TappableObject",
                         "tapAudioSource": {"ref": ")") + name + R"("}, "tapSoundEffect": "Sounds/Gameplay/Tap"})",
                     extra);
    };
    SettingsState::SetSoundState(false);
    Load(Level(button("Plain", -2, "") + ", " + button("Controlled", 2, R"(, {"type": "AudioSourceController"})")));
    finger.Tap(*h.camera(), {-2, 0, 0});
    finger.Tap(*h.camera(), {2, 0, 0});
    h.Advance(0.3f);
    EXPECT_EQ(h.soundsPlayed("Tap"), 2);  // not through the sound service, so not stopped by its switch
    EXPECT_FALSE(h.Find("Plain")->GetComponent<engine::AudioSource>()->mute);
    EXPECT_TRUE(h.Find("Controlled")->GetComponent<engine::AudioSource>()->mute);
    SettingsState::SetSoundState(true);
}

// ---- in the gameplay scene ----

TEST_F(InteractionTest, ALevelOfSharedPiecesPlaysInTheGameplaySceneThroughItsCamera) {
    h.SetLevels({"Prefabs/SharedPieces"});
    ASSERT_TRUE(h.PlayLevel(1));
    ASSERT_NE(h.gameManager(), nullptr);
    // The manager must convert touches with the scene's own camera, or the drags below would land
    // at the wrong world points.
    EXPECT_EQ(manager()->stepCamera(), h.gameManager()->mainCamera.get());
    ASSERT_TRUE(h.WaitForLevelReady());  // the fade-in over the level takes the touches until then
    h.drag("Piece", Vector2(0, 0));  // too far: back home
    h.Advance(0.3f);
    EXPECT_EQ(At("Piece"), Vector3(-2, -1, 0));
    h.drag("Piece", "Slot");
    h.Advance(0.3f);
    // A snap takes over x and y and keeps the piece's z, so the full positions are equal here
    // because piece and slot share the same depth.
    EXPECT_EQ(At("Piece"), At("Slot"));
    EXPECT_EQ(h.raisedBy(Get<DraggableObject>("Piece"), "onComplete"), 1);
}

}  // namespace
