// The single-controller levels: the conventions' world point and once-only completion, and every
// level of the family: a press beside its targets and a held finger change nothing (where the
// finger's place plays a part), input held by the no-network notice is ignored, and its solver's
// strokes complete it once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"
#include "tests/levels/rub/RubFixture.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameBase;
namespace SC = Velmora::Trickset::SingleController;

// ---- the conventions ----

TEST(SingleControllerConventions, ThePlanePointLiesOnZZeroAtTheCamerasDistance) {
    engine::Engine engine;
    // Without a camera both helpers fall back to zero instead of failing.
    EXPECT_EQ(SC::PlanePoint(nullptr, {10, 10}, 10), engine::Vector3(0.0f));
    EXPECT_EQ(SC::PlaneDepth(nullptr), 0.0f);
    auto* go = engine::GameObject::Create("Cam");
    // The camera stands 12 units in front of the z = 0 plane, hence the depth of 12 expected
    // below.
    go->transform()->SetPosition({2, 3, -12});
    auto* cam = go->AddComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(SC::PlaneDepth(cam), 12.0f);
    // Projecting a known point of the plane first gives a pixel that is right for whatever screen
    // size is in use; PlanePoint must then undo the projection and give (2, 3) back.
    const engine::Vector3 centre = cam->WorldToScreenPoint({2, 3, 0});
    const engine::Vector3 p = SC::PlanePoint(cam, {centre.x, centre.y}, SC::PlaneDepth(cam));
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
    // z is compared exactly, while x and y get a tolerance for the rounding of the round trip.
    EXPECT_EQ(p.z, 0.0f);
}

TEST(SingleControllerConventions, TheCompletionRunsOnceAndRaisesItsEventOnce) {
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Level");
    engine::Component* owner = go->transform();
    bool isComplete = false;
    const std::string sfx;
    engine::SceneEvent started;
    int raised = 0;
    started.AddListener([&] { ++raised; });
    // The flag passed in is the caller's own: the first call sets it, and the second call finds it
    // set and returns false.
    EXPECT_TRUE(SC::TriggerCompleteOnce(owner, {isComplete, sfx, started, 0.5f}));
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(SC::TriggerCompleteOnce(owner, {isComplete, sfx, started, 0.5f}));
    // No frame is stepped in this test, so the event has to be raised inside the first call
    // itself.
    EXPECT_EQ(raised, 1);
}

// ---- the family's levels ----

struct FamilyCase {
    const char* level;
    /// A world point of the level that touches none of its targets (a corner of the backdrop).
    engine::Vector3 beside;
    /// A hold anywhere plays the level (the pointer's place plays no part): nothing is beside.
    bool holdAnywhere = false;
};

// gtest finds this by argument lookup and shows the level's name in failures, not the bytes of the
// struct.
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.level; }

const FamilyCase kCases[] = {
    {"GlitterWrap", {-4.5f, -7.0f, 0.0f}},
    {"HidingSheep", {-4.5f, -6.5f, 0.0f}},
    {"DogieCutting", {-4.0f, -6.5f, 0.0f}},
    {"CatHairCut", {}, true},
    {"HairCutting", {4.0f, 4.5f, 0.0f}},
    {"StarPaperCutting", {4.0f, -3.0f, 0.0f}},
};

// Keeps the rows whose level the project lists in this family, in the project's order. A listed
// level with no row is dropped silently here; EveryLevelOfTheFamilyIsInTheTable is what reports
// it.
std::vector<FamilyCase> ListedCases() {
    std::vector<FamilyCase> out;
    for (const std::string& level : harness::ProjectFamily("singlecontroller"))
        for (const FamilyCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class SingleControllerFamilyTest : public rub_test::RubLevelTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    // Casts each component under the level object at run time, so the test needs no level's
    // controller class by name. The first match is used, and null means the level has no plan.
    SC::StrokePlan* Plan() const {
        for (engine::Component* c : h->levelObject()->GetComponentsInChildren<engine::Component>())
            if (auto* p = dynamic_cast<SC::StrokePlan*>(c)) return p;
        return nullptr;
    }
    // False covers three cases: the level is not in the project, no solution is registered for its
    // name and family, or the solver itself gave up.
    bool Solve(const std::string& level) {
        const auto entry = harness::ProjectLevel(level);
        const levels::Solution* s = entry ? levels::Find(entry->name, entry->family) : nullptr;
        return s && s->solve(*h);
    }
    /// A zig-zag of held frames about a point, world units.
    void Wiggle(engine::Vector3 at, int frames) {
        // Even frames go 0.4 to the left and odd ones 0.4 to the right, so after the first move
        // each frame covers 0.8 units and the finger never rests.
        for (int i = 0; i < frames; ++i) MoveTo(at + engine::Vector3(i % 2 ? 0.4f : -0.4f, 0.0f, 0.0f));
    }
};

// All phases run on one instance of the level, with the solver last because it uses the level up.
// Its success also shows that the ignored input before it left the level solvable.
TEST_P(SingleControllerFamilyTest, MovesBesideTheTargetsOrUnderTheNoticeDoNothingAndTheSolverCompletesOnce) {
    const FamilyCase& c = GetParam();
    Play(c.level);
    SC::StrokePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    if (!c.holdAnywhere) {
        // Counted after Play, so sounds from the level's start don't matter; from here to the
        // check nothing at all may sound.
        const size_t before = h->sounds().size();
        Down(c.beside);
        Wiggle(c.beside, 30);
        Up();
        // Leaves time for a delayed reaction to the press to show up.
        h->Advance(1.0f);
        EXPECT_FALSE(plan->Completed());
        EXPECT_EQ(h->sounds().size(), before) << "a press beside the targets made a sound";
    }

    const auto stroke = plan->NextStroke();
    // The order of the conditions matters: front() is only reached on a list that isn't empty.
    ASSERT_TRUE(stroke && !stroke->targets.empty() && stroke->targets.front());
    const engine::Vector3 target = stroke->targets.front()->transform()->position();
    // Raised before the press and cleared after the release, so the whole stroke falls under the
    // notice and no finger is still down when it goes.
    GameBase::isInternetPanel = true;
    Down(target);
    Wiggle(target, 60);
    Up();
    GameBase::isInternetPanel = false;
    h->Advance(2.0f);
    EXPECT_FALSE(plan->Completed()) << "the no-network notice let a stroke through";

    ASSERT_TRUE(Solve(c.level));
    // A second completion arriving late would be counted in this time.
    h->Advance(2.0f);
    EXPECT_TRUE(plan->Completed());
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(SingleController, SingleControllerFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
// gtest fails a parameterized suite that ends up with no cases, which happens when the project
// lists no level of this family.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleControllerFamilyTest);

TEST(SingleControllerFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("singlecontroller"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
