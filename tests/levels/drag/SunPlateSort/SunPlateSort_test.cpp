// The sun-plate level: what differs from the slot-drag family: the four plate clips in turn,
// the held plate on "TopSharpen" and a glided-back one left on "Picked", and the fixed goal of ten
// with the final plate's pulse.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "levels/drag/SunPlateSort/PlateSortManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::SunPlateSort::PlateSortManager;

class SunPlateSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SunPlateSort");
        manager = h->levelObject()->GetComponent<PlateSortManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Place(const std::string& name) {
        ASSERT_TRUE(h->drag(name + "Plate", "Places/" + name + "Place", 0.3f));
        h->Advance(0.6f);
    }
    PlateSortManager* manager = nullptr;
};

// The clips go plateSound0..3 and round again at the fifth plate, whichever plates are placed.
TEST_F(SunPlateSortTest, ThePlateClipsCycleInTurn) {
    for (const char* name : {"Fire", "Moon", "Clover", "Star", "Cloud"}) Place(name);
    std::vector<std::string> clips;
    for (const auto& s : h->sounds())
        if (s.clip.rfind("plateSound", 0) == 0) clips.push_back(s.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"plateSound0", "plateSound1", "plateSound2", "plateSound3",
                                               "plateSound0"}));
    EXPECT_EQ(manager->plateID, 1);
    EXPECT_EQ(Layer("FirePlate"), "Default");
}

// Held, a plate is on "TopSharpen"; after a miss it glides home and stays on "Picked" until it is
// picked again.
TEST_F(SunPlateSortTest, AGlidedBackPlateStaysOnPickedUntilPickedAgain) {
    const engine::Vector3 home = Pos("MoonPlate");
    ASSERT_TRUE(h->touchDown(0, "MoonPlate"));
    h->Step();
    EXPECT_EQ(Layer("MoonPlate"), "TopSharpen");
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(0, 0.5f, 0)));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("MoonPlate"), home), 0.0f, 1e-3f);
    EXPECT_EQ(Layer("MoonPlate"), "Picked");
    ASSERT_TRUE(h->press("MoonPlate"));
    h->Step();
    EXPECT_EQ(Layer("MoonPlate"), "TopSharpen");
    ASSERT_TRUE(h->release());
}

// The goal is the fixed count 10: the ninth plate does nothing; the tenth pulses the final plate
// and asks for completion 1.5 s after its landing, once.
TEST_F(SunPlateSortTest, TheTenthPlatePulsesTheFinalPlateAndCompletes) {
    manager->counter = 8;  // as if eight were in
    Place("Bolt");
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("SnowPlate", "Places/SnowPlace", 0.3f));
    const float released = Now();
    h->Advance(0.75f);
    EXPECT_GT(Obj("SunPlate")->transform()->localScale().x, 1.02f);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 2.0f, 0.05f);
    EXPECT_NEAR(Obj("SunPlate")->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
