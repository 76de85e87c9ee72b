// Trigger enter, stay and exit from our own overlap pass, whatever moves the colliders.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/render/Camera.h"

namespace physics_test {
namespace {

/// Follows the primary pointer while pressed (a dragged piece).
class Dragger : public Behaviour, public IPointerCallbacks {
public:
    void OnMouseDrag() override {
        // The depth of 10 matches a camera at z = -10, which puts the point on the plane z = 0
        // where the colliders lie.
        const Vector3 w = Camera::main()->ScreenToWorldPoint(Vector3(Input::PrimaryPointer().position, 10));
        // Only x and y follow the pointer; the object keeps its own z.
        transform()->SetPosition(Vector3(w.x, w.y, transform()->position().z));
    }
};

/// Moves its object by `velocity` every frame in Update (as a tween would).
class FrameMover : public Behaviour {
public:
    Vector2 velocity{0, 0};
    // Writes the transform directly, with no body involved, so the overlap pass has to notice the
    // move by itself.
    void Update() override { transform()->Translate(Vector3(velocity * Time::deltaTime(), 0)); }
};

/// Moves a kinematic body with MovePosition every physics step.
class StepMover : public Behaviour {
public:
    Vector2 velocity{0, 0};
    void FixedUpdate() override {
        // The body is looked up and used at every step, so the object needs its Rigidbody2D before
        // the first FixedUpdate.
        auto* rb = GetComponent<Rigidbody2D>();
        rb->MovePosition(rb->position() + velocity * Time::deltaTime());
    }
};

/// Disables the other collider when a trigger contact begins.
class DisableOther : public Behaviour, public IPhysicsCallbacks {
public:
    // Runs while the enter is still being handed out, so the pair ends in the middle of its own
    // delivery.
    void OnTriggerEnter2D(Collider2D* other) override { other->SetEnabled(false); }
};

// Gives every test a 2 x 2 trigger at the origin, reaching from -1 to 1 on both axes, and a
// recorder of what that trigger hears. The zone is made before any collider of the test itself.
class PhysicsTriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = Box("Zone", {0, 0, 0}, {2, 2}, true);
        zoneLog = Record(zone);
    }
    /// Checks one pass through the zone: enter once, stays between, exit once; on both sides.
    static void ExpectOnePass(const Recorder& log, const std::string& other) {
        // With exactly one enter and one exit, the First and Last comparisons below pin the whole
        // order: enter, then the stays, then exit.
        EXPECT_EQ(log.Count("trigger-enter " + other), 1);
        EXPECT_EQ(log.Count("trigger-exit " + other), 1);
        // A lower bound, since the movers do not overlap for the same number of steps. At 3 units
        // per second a circle of radius 0.25 overlaps from x = -1.25 to 1.25, about 0.83 s or some
        // 41 steps, so 5 leaves a wide margin.
        EXPECT_GE(log.Count("trigger-stay " + other), 5);
        EXPECT_LT(log.First("trigger-enter " + other), log.First("trigger-stay " + other));
        EXPECT_LT(log.Last("trigger-stay " + other), log.First("trigger-exit " + other));
    }

    BoxCollider2D* zone = nullptr;
    Recorder* zoneLog = nullptr;
};

// Names who writes the position: a pointer callback, Update, MovePosition in the fixed step, or
// the body's own velocity.
enum class Mover { Dragged, MovedEachFrame, Kinematic, Dynamic };

struct PassCase {
    const char* name;
    Mover mover;
    // The zone is a trigger in every row, so a solid mover and a trigger mover must both be
    // reported.
    bool moverIsTrigger;
};

class PhysicsTriggerPass : public PhysicsTriggerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PhysicsTriggerPass, EntersOnceStaysAndExitsOnceOnBothSides) {
    const PassCase& c = GetParam();
    // At x = -3 the circle ends at -2.75, well clear of the zone's edge at -1, so the enter must
    // come from the movement.
    CircleCollider2D* piece = Circle("Piece", {-3, 0, 0}, 0.25f, c.moverIsTrigger);
    Recorder* pieceLog = Record(piece);
    const Vector2 velocity(3, 0);  // world units per second: 2 s from x = -3 to x = 3

    switch (c.mover) {
        case Mover::Dragged: {
            auto* camGo = GameObject::Create("Main Camera");
            // Dragger asks for Camera::main() on each drag, so the tagged camera has to exist
            // before the finger is pressed.
            camGo->tag = Camera::kMainCameraTag;
            camGo->transform()->SetPosition({0, 0, -10});
            Camera* cam = camGo->AddComponent<Camera>();
            ColliderPointer::Install(engine);
            piece->gameObject()->AddComponent<Dragger>();
            InputInjector finger(engine, InputInjector::Device::Touch, 0, Time::fixedDeltaTime());
            finger.Press(*cam, {-3, 0, 0});
            finger.DragAlong(*cam, {{3, 0, 0}}, 100);
            finger.Release();
            break;
        }
        case Mover::MovedEachFrame:
            piece->gameObject()->AddComponent<FrameMover>()->velocity = velocity;
            // 2.2 s at 3 units per second is 6.6 units, from x = -3 to about 3.6. A frame of 1/60
            // s is shorter than a 0.02 s step, so some frames pass without an overlap pass.
            engine.Advance(2.2f, 1.0f / 60.0f);  // frames that do not line up with the physics steps
            break;
        case Mover::Kinematic:
            // The body comes before StepMover, which fetches it in FixedUpdate.
            Body(piece, RigidbodyType2D::Kinematic);
            piece->gameObject()->AddComponent<StepMover>()->velocity = velocity;
            // 110 steps of 0.02 s make the same 2.2 s, so the piece ends near x = 3.6.
            Step(110);
            break;
        case Mover::Dynamic:
            // The zone is a trigger, so it does not stop this solid body, which keeps its speed
            // right through.
            Body(piece, RigidbodyType2D::Dynamic, 0)->SetVelocity(velocity);
            Step(110);
            break;
    }
    // The circle clears the zone's right edge once its centre passes 1.25; beyond 1.5 the exit is
    // due to the movement and not to a piece that stopped inside.
    EXPECT_GT(piece->transform()->position().x, 1.5f) << "the piece went through the zone";
    ExpectOnePass(*zoneLog, "Piece");
    ExpectOnePass(*pieceLog, "Zone");
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsTriggerPass,
                         ::testing::Values(PassCase{"DraggedTrigger", Mover::Dragged, true},
                                           PassCase{"MovedEachFrameSolid", Mover::MovedEachFrame, false},
                                           PassCase{"KinematicTrigger", Mover::Kinematic, true},
                                           PassCase{"DynamicSolid", Mover::Dynamic, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    // Takes the piece out while it still overlaps the zone; it may destroy the collider, so the
    // test does not touch the piece afterwards.
    std::function<void(Collider2D* piece)> end;
    bool atOnce;  // exit is sent inside the call (else when the frame's destruction runs)
};

class PhysicsTriggerEnd : public PhysicsTriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PhysicsTriggerEnd, ExitFiresOnceWhenTheColliderLeavesWhileOverlapping) {
    // Covers x from 0.25 to 0.75, fully inside the zone, and nothing moves it, so only the row's
    // action can end the overlap.
    CircleCollider2D* piece = Circle("Piece", {0.5f, 0, 0}, 0.25f);
    Body(piece, RigidbodyType2D::Kinematic);
    Recorder* pieceLog = Record(piece);
    Step(3);
    ASSERT_EQ(zoneLog->Count("trigger-enter Piece"), 1);
    ASSERT_EQ(pieceLog->Count("trigger-enter Zone"), 1);

    // The recorder dies with its object in the ObjectDestroyed row, where the plain pointer would
    // dangle. The Ref can be tested first, and in the other rows it still leads to the log.
    Ref<Recorder> survivor(pieceLog);
    GetParam().end(piece);
    // Checked before any step, which tells an exit sent from inside the call from one sent by the
    // next overlap pass.
    if (GetParam().atOnce) {
        EXPECT_EQ(zoneLog->Count("trigger-exit Piece"), 1) << "sent at the moment it left";
    }
    // Lets the delayed destructions happen and gives the later passes a chance to send a second
    // exit, which the count of 1 would catch.
    Step(5);
    EXPECT_EQ(zoneLog->Count("trigger-exit Piece"), 1);
    EXPECT_EQ(zoneLog->Last("trigger-exit Piece"), static_cast<int>(zoneLog->log.size()) - 1) << "nothing after it";
    if (survivor) {
        EXPECT_EQ(survivor->Count("trigger-exit Zone"), 1) << "the piece's own behaviours hear it too";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggerEnd,
    ::testing::Values(EndCase{"Disabled", [](Collider2D* p) { p->SetEnabled(false); }, true},
                      EndCase{"Deactivated", [](Collider2D* p) { p->gameObject()->SetActive(false); }, true},
                      EndCase{"ParentDeactivated",
                              [](Collider2D* p) {
                                  auto* parent = GameObject::Create("Parent");
                                  // The piece's own active flag is never changed; it becomes
                                  // inactive only through its parent, and that must end the pair
                                  // just the same.
                                  p->transform()->SetParent(parent->transform());
                                  parent->SetActive(false);
                              },
                              true},
                      EndCase{"BodyNotSimulated", [](Collider2D* p) { p->attachedRigidbody()->SetSimulated(false); },
                              true},
                      EndCase{"ComponentDestroyed", [](Collider2D* p) { Destroy(p); }, false},
                      EndCase{"ObjectDestroyed", [](Collider2D* p) { Destroy(p->gameObject()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, EnablingAColliderOverAnotherEntersAtTheNextStep) {
    CircleCollider2D* piece = Circle("Piece", {0.5f, 0, 0}, 0.25f);
    piece->SetEnabled(false);
    Step(3);
    // Three steps over the zone while disabled leave no trace, so the later enter cannot be a
    // delayed one.
    EXPECT_TRUE(zoneLog->log.empty());
    piece->SetEnabled(true);
    EXPECT_TRUE(zoneLog->log.empty()) << "enter waits for the overlap pass";
    Step();
    // Comparing the whole log also shows that the step which sends the enter does not send a stay
    // as well.
    EXPECT_EQ(zoneLog->log, std::vector<std::string>{"trigger-enter Piece"});

    // Off and on again between two steps: exit at once, enter again at the next step.
    piece->gameObject()->SetActive(false);
    // By the next step the piece is active in the same place again, so a pass that compared only
    // the state at each step would miss the gap. The counts below require a full exit and a second
    // enter.
    piece->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(zoneLog->Count("trigger-exit Piece"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-enter Piece"), 2);
}

// The collider and the body sit on different objects here, so one contact has two receivers on the
// moving side.
TEST_F(PhysicsTriggerTest, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
    auto* holder = Object("Holder", {-3, 0, 0});
    Body(holder->transform(), RigidbodyType2D::Dynamic, 0);
    Recorder* holderLog = Record(holder->transform());
    auto* tip = GameObject::Create("Tip", holder->transform());
    // Puts the tip at world x = -2.5, still outside the zone.
    tip->transform()->SetLocalPosition({0.5f, 0, 0});
    auto* tipCollider = tip->AddComponent<CircleCollider2D>();
    tipCollider->SetRadius(0.2f);
    Recorder* tipLog = Record(tipCollider);

    holder->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    // In 0.6 s the body goes 1.8 units, from -3 to -1.2, which takes the tip's centre to -0.7:
    // inside the zone and not yet out again.
    Step(30);  // the tip (0.5 ahead of the body, radius 0.2) enters the zone at x = -1.2
    EXPECT_EQ(tipLog->Count("trigger-enter Zone"), 1);
    // The holder has no collider of its own; it hears the enter only because the tip belongs to
    // its body.
    EXPECT_EQ(holderLog->Count("trigger-enter Zone"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-enter Tip"), 1) << "the zone sees the collider's object";
}

TEST_F(PhysicsTriggerTest, IgnoredLayerPairsNeverTrigger) {
    CircleCollider2D* piece = Circle("Piece", {0.5f, 0, 0}, 0.25f);
    piece->gameObject()->SetLayer(8);
    Physics2D::IgnoreLayerCollision(0, 8);
    // The shapes overlap all this time, so the empty log comes from the layer filter alone.
    Step(3);
    EXPECT_TRUE(zoneLog->log.empty());
    // Neither collider changes here, only the layer matrix, and the pair must still be found at
    // the next step.
    Physics2D::IgnoreLayerCollision(0, 8, false);
    Step();
    EXPECT_EQ(zoneLog->Count("trigger-enter Piece"), 1);
}

// The boxes are 1 x 1 and overlap between x = 5 and 5.5, far from the zone, so silence here is not
// for want of an overlap.
TEST_F(PhysicsTriggerTest, TwoStaticCollidersWithoutTriggersDoNotReport) {
    Recorder* a = Record(Box("A", {5, 0, 0}));
    Box("B", {5.5f, 0, 0});
    Step(3);
    EXPECT_TRUE(a->log.empty());
}

TEST_F(PhysicsTriggerTest, DisablingTheOtherColliderFromEnterStillGivesBothSidesEnterThenExit) {
    // The zone's recorder was added first and is followed by this behaviour, which disables the
    // piece during the zone's enter. The piece must still hear its own enter before the exit.
    zone->gameObject()->AddComponent<DisableOther>();
    CircleCollider2D* piece = Circle("Piece", {0.5f, 0, 0}, 0.25f);
    Recorder* pieceLog = Record(piece);
    Step(3);
    // The whole logs are compared over three steps, so a stay, a second exit or a swapped order on
    // either side fails.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-enter Piece", "trigger-exit Piece"}));
    EXPECT_EQ(pieceLog->log, (std::vector<std::string>{"trigger-enter Zone", "trigger-exit Zone"}));
    EXPECT_FALSE(piece->enabled());
}

TEST_F(PhysicsTriggerTest, DestroyingObjectsFromTheCallbackIsSafe) {
    struct Destroyer : Behaviour, IPhysicsCallbacks {
        // Only asks for the destruction, which waits for the end of the frame, so the remaining
        // enters of the same pass still go out.
        void OnTriggerEnter2D(Collider2D* other) override { Destroy(other->gameObject()); }
    };
    zone->gameObject()->AddComponent<Destroyer>();
    // The centres run from x = 0 to 0.4, so all five pieces overlap the zone in the first step.
    // They share one name, so the counts below add up over all of them.
    for (int i = 0; i < 5; ++i) Circle("Piece", {0.1f * static_cast<float>(i), 0, 0}, 0.25f);
    Step(3);
    EXPECT_EQ(zoneLog->Count("trigger-enter Piece"), 5);
    EXPECT_EQ(zoneLog->Count("trigger-exit Piece"), 5);
    EXPECT_EQ(GameObject::Find("Piece"), nullptr);
}

// A pair between colliders that did not change stands without being tested again; whatever
// changes one side must reach it. Each row changes one thing after the zone and a still piece
// overlap (or lie apart), then checks the pair a step later.
struct PairChange {
    const char* name;
    Vector3 pieceAt;  // the piece's start, inside the 2 x 2 zone or beside it
    std::function<void(BoxCollider2D& zone, BoxCollider2D& piece)> change;
    // Counts the trigger pairs of the whole world, not just this one, so nothing else in the test
    // may overlap a trigger.
    int pairsAfter;
};

class PhysicsStandingPair : public PhysicsTriggerTest, public ::testing::WithParamInterface<PairChange> {};

TEST_P(PhysicsStandingPair, AChangeToEitherSideReachesThePair) {
    const PairChange& c = GetParam();
    // Half a unit wide, so it reaches 0.25 to each side. At x = 0.5 it lies in the zone; at 1.6 it
    // starts at 1.35 and stays out until a size of 2 moves its edge to 0.6.
    BoxCollider2D* piece = Box("Piece", c.pieceAt, {0.5f, 0.5f});
    // A trigger too far off to pair with anything; one row moves it to show that a stranger's
    // change leaves the pair standing.
    Box("Elsewhere", {20, 0, 0}, {1, 1}, true);
    Step(2);
    auto& contacts = engine.GetSystem<Physics2DSystem>().contacts();
    // Used only in the failure message, to tell a pair that was never made from one that was not
    // updated.
    const int before = contacts.triggerPairCount();
    c.change(*zone, *piece);
    Step(2);
    EXPECT_EQ(contacts.triggerPairCount(), c.pairsAfter) << "before the change: " << before;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsStandingPair,
    ::testing::Values(
        PairChange{"NothingChanges", {0.5f, 0, 0}, [](BoxCollider2D&, BoxCollider2D&) {}, 1},
        PairChange{"AnotherColliderMoves", {0.5f, 0, 0},
                   [](BoxCollider2D&, BoxCollider2D&) { GameObject::Find("Elsewhere")->transform()->SetPosition({21, 0, 0}); },
                   1},
        PairChange{"ThePieceMovesOut", {0.5f, 0, 0},
                   [](BoxCollider2D&, BoxCollider2D& p) { p.transform()->SetPosition({5, 0, 0}); }, 0},
        PairChange{"TheZoneMovesOntoThePiece", {5, 0, 0},
                   [](BoxCollider2D& z, BoxCollider2D&) { z.transform()->SetPosition({5, 0, 0}); }, 1},
        PairChange{"TheZoneShrinks", {0.8f, 0, 0}, [](BoxCollider2D& z, BoxCollider2D&) { z.SetSize({0.2f, 0.2f}); }, 0},
        PairChange{"ThePieceGrowsIn", {1.6f, 0, 0}, [](BoxCollider2D&, BoxCollider2D& p) { p.SetSize({2, 2}); }, 1},
        PairChange{"TheZoneStopsBeingATrigger", {0.5f, 0, 0},
                   [](BoxCollider2D& z, BoxCollider2D&) { z.SetIsTrigger(false); }, 0},
        PairChange{"ThePieceBecomesATrigger", {0.5f, 0, 0},
                   [](BoxCollider2D& z, BoxCollider2D& p) {
                       // The trigger role passes from one side to the other between two steps. One
                       // trigger in the pair is enough, so the count stays at 1.
                       z.SetIsTrigger(false);
                       p.SetIsTrigger(true);
                   },
                   1},
        PairChange{"ThePieceTakesAnIgnoredLayer", {0.5f, 0, 0},
                   [](BoxCollider2D&, BoxCollider2D& p) {
                       Physics2D::IgnoreLayerCollision(0, 8);
                       // The layer changes after the matrix does, and the piece has to be filtered
                       // again under its new layer.
                       p.gameObject()->SetLayer(8);
                   },
                   0},
        PairChange{"TheLayerMatrixChanges", {0.5f, 0, 0},
                   [](BoxCollider2D&, BoxCollider2D&) { Physics2D::IgnoreLayerCollision(0, 0); }, 0},
        PairChange{"ThePieceGetsABodySwitchedOff", {0.5f, 0, 0},
                   [](BoxCollider2D&, BoxCollider2D& p) {
                       auto* rb = p.gameObject()->AddComponent<Rigidbody2D>();
                       rb->SetBodyType(RigidbodyType2D::Kinematic);
                       // A body that is not simulated takes its colliders out of the contacts,
                       // although the piece itself stays enabled and in place.
                       rb->SetSimulated(false);
                   },
                   0},
        PairChange{"ThePieceIsDisabled", {0.5f, 0, 0}, [](BoxCollider2D&, BoxCollider2D& p) { p.SetEnabled(false); },
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider in several pairs: leaving ends its own pairs only, in pair order, at once.
class PhysicsManyPairs : public PhysicsTriggerTest {
protected:
    void SetUp() override {
        PhysicsTriggerTest::SetUp();  // the zone: older than every piece, so its pairs come first
        for (const char* name : {"A", "B", "C"}) {
            // Covers x from 0.75 to 1.25, across the zone's edge at 1. The three pieces also
            // overlap each other, but all are solid, so they make no trigger pairs among
            // themselves.
            CircleCollider2D* piece = Circle(name, {1, 0, 0}, 0.25f);  // over the zone's edge
            Body(piece, RigidbodyType2D::Kinematic);
            pieces.push_back(piece);
        }
        // Starts at x = 1.15, which is past the zone's edge but within the pieces' reach to 1.25,
        // so the two triggers never pair with each other.
        other = Box("Other", {1.4f, 0, 0}, {0.5f, 0.5f}, true);  // over the pieces only
        otherLog = Record(other);
        Step(2);
        // Two triggers times three pieces. The tests below count down from this number, so a wrong
        // start must stop them here.
        ASSERT_EQ(contacts().triggerPairCount(), 6);
        // Drops the enters and stays of the setup, so the tests can compare whole logs from this
        // point on.
        zoneLog->log.clear();
        otherLog->log.clear();
    }
    ContactTracker& contacts() { return engine.GetSystem<Physics2DSystem>().contacts(); }

    std::vector<CircleCollider2D*> pieces;
    BoxCollider2D* other = nullptr;
    Recorder* otherLog = nullptr;
};

TEST_F(PhysicsManyPairs, TheOthersPairsStandWhenOneColliderLeaves) {
    // No step runs before the next two checks: the exits are sent and the pairs removed inside
    // this call.
    zone->SetEnabled(false);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-exit A", "trigger-exit B", "trigger-exit C"}));
    EXPECT_EQ(contacts().triggerPairCount(), 3);
    Step();
    EXPECT_EQ(otherLog->log, (std::vector<std::string>{"trigger-stay A", "trigger-stay B", "trigger-stay C"}))
        << "no enter again, no exit: those pairs never ended";

    // A piece that was in an ended pair leaves too: only its remaining pair ends.
    otherLog->log.clear();
    // The pointer in pieces[1] must not be used after the steps that follow, since its object is
    // gone by then.
    Destroy(pieces[1]->gameObject());
    Step(2);  // it goes at the end of the first frame
    // In the first frame all three pairs still stay, then B's exit comes with its destruction; the
    // second frame has only A and C left.
    EXPECT_EQ(otherLog->log, (std::vector<std::string>{"trigger-stay A", "trigger-stay B", "trigger-stay C",
                                                       "trigger-exit B", "trigger-stay A", "trigger-stay C"}));
    EXPECT_EQ(contacts().triggerPairCount(), 2);

    // The pairs ended earlier are made anew, but only with A and C: two for the zone and two for
    // the other trigger make 4.
    zone->SetEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->Count("trigger-enter A"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-enter C"), 1);
    EXPECT_EQ(contacts().triggerPairCount(), 4);
}

TEST_F(PhysicsManyPairs, LeavingFromAStayDropsItsPairsWaitingStaysAndKeepsTheRest) {
    struct DisableZone : Behaviour, IPhysicsCallbacks {
        void OnTriggerStay2D(Collider2D* o) override {
            // Piece B also hears stays from the other trigger, so the name check keeps that one
            // enabled.
            if (o->gameObject()->name == "Zone") o->SetEnabled(false);
        }
    };
    // B is the middle piece, so when it acts one zone pair has had its stay, its own is being
    // delivered and one is still waiting.
    pieces[1]->gameObject()->AddComponent<DisableZone>();
    Step();
    // Zone-A stays, Zone-B stays and then ends all three zone pairs; Zone-C's stay never comes.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-stay A", "trigger-stay B", "trigger-exit A",
                                                      "trigger-exit B", "trigger-exit C"}));
    // The other trigger's pairs come after the zone's in the same pass and must get their stays
    // although three pairs were just removed.
    EXPECT_EQ(otherLog->log, (std::vector<std::string>{"trigger-stay A", "trigger-stay B", "trigger-stay C"}));
    EXPECT_EQ(contacts().triggerPairCount(), 3);
}

TEST_F(PhysicsTriggerTest, ABodysCollidersLeaveOneByOne) {
    auto* holder = Object("Holder");
    Rigidbody2D* rb = Body(holder->transform(), RigidbodyType2D::Kinematic);
    std::vector<CircleCollider2D*> parts;
    for (const char* name : {"L", "M", "R"}) {
        auto* part = GameObject::Create(name, holder->transform());
        // The size is read before the part is added, so it is 0, 1 and 2 in turn and the parts
        // land at x = -0.3, 0 and 0.3. With a radius of 0.2 all lie inside the zone.
        part->transform()->SetLocalPosition({0.3f * static_cast<float>(parts.size()) - 0.3f, 0, 0});
        parts.push_back(part->AddComponent<CircleCollider2D>());
        parts.back()->SetRadius(0.2f);
    }
    Step(2);
    ASSERT_EQ(zoneLog->Count("trigger-enter M"), 1);
    auto& contacts = engine.GetSystem<Physics2DSystem>().contacts();

    // Only the middle collider leaves; the body and its other two colliders keep their pairs, as
    // the stays after the next step show.
    parts[1]->SetEnabled(false);
    EXPECT_EQ(zoneLog->Count("trigger-exit M"), 1);
    zoneLog->log.clear();
    Step();
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-stay L", "trigger-stay R"}));

    zoneLog->log.clear();
    // Switching the body off ends the pairs of all its remaining colliders at once. M is already
    // disabled and must not send a second exit.
    rb->SetSimulated(false);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-exit L", "trigger-exit R"}));
    rb->SetSimulated(true);  // back before any step: the pairs enter again at the next one
    Step();
    // The log was not cleared after the switch-off, so the two exits from that call still stand
    // before the new enters.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-exit L", "trigger-exit R", "trigger-enter L",
                                                      "trigger-enter R"}));
    EXPECT_EQ(contacts.triggerPairCount(), 2);

    // Without its body the remaining colliders stay where they are, static, their pairs standing.
    zoneLog->log.clear();
    // The body goes at the end of the first frame, so the second step runs without it. Four stays
    // with no exit or enter between them show that the pairs outlive the change of owner.
    Destroy(rb);
    Step(2);
    EXPECT_EQ(parts[0]->attachedRigidbody(), nullptr);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger-stay L", "trigger-stay R", "trigger-stay L",
                                                      "trigger-stay R"}));
    // Destroys the collider component only. With M disabled and L gone, R's pair is the one left.
    Destroy(parts[0]);
    Step();
    EXPECT_EQ(zoneLog->Count("trigger-exit L"), 1);
    EXPECT_EQ(contacts.triggerPairCount(), 1);
}

TEST_F(PhysicsTriggerTest, ReceiversChangedBetweenStepsHearTheNextStay) {
    // Writes what it hears somewhere that outlives it.
    struct Sink : Behaviour, IPhysicsCallbacks {
        // Points at a vector owned by the test and must be set before the next step, because the
        // callback uses it without a check.
        std::vector<std::string>* heard = nullptr;
        void OnTriggerStay2D(Collider2D* o) override { heard->push_back(o->gameObject()->name); }
    };
    Circle("Piece", {0.5f, 0, 0}, 0.25f);
    // The first step sends the enter and the second the first stay, both before the late receiver
    // exists.
    Step(2);
    std::vector<std::string> heard;
    auto* late = zone->gameObject()->AddComponent<Sink>();
    late->heard = &heard;
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"Piece"}) << "a receiver added hears the next stay";

    zoneLog->SetEnabled(false);
    Step();
    // Holds 3 entries: the enter and two stays. The stay of the step just run is missing because
    // the recorder was disabled.
    const size_t before = zoneLog->log.size();
    zoneLog->SetEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->log.size(), before + 1) << "disabled it heard nothing; enabled again, the next stay";
    EXPECT_EQ(zoneLog->log.back(), "trigger-stay Piece");

    late->SetEnabled(false);
    Step();
    // The sink has heard the stay it was added for and the two during the recorder's off and on,
    // but not the one just sent while it was disabled itself.
    EXPECT_EQ(heard.size(), 3u);
    late->SetEnabled(true);
    Destroy(late);
    // Only the first of these three steps reaches the sink, which brings it from 3 to 4.
    Step(3);  // still there in the frame it is destroyed in, gone after
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(zoneLog->Count("trigger-enter Piece"), 1);
    // Nine stays were sent in all but one: the recorder logged 1 in the setup, 1 with the new
    // sink, 1 after it was enabled again, 1 with the sink off and 3 at the end.
    EXPECT_EQ(zoneLog->Count("trigger-stay Piece"), 7);
}

}  // namespace
}  // namespace physics_test
