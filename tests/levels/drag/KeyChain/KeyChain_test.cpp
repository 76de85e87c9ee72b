// KeyChain: the release is measured against the strip (the first five chains' strip, then the
// second), a placed chain hangs 0.9 below its hook, the type comes from the sprite's name, the
// chains jingle once each a second after the start, and short charm or strip lists are reported.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/KeyChain/KeyChain.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::KeyChain;

// Plays the real level and keeps the manager, for its spawned chains and strips, and the drag
// manager's layer mask, so that the harness looks for chains on the same layers as the drag does.
class KeyChainTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("KeyChain");
        manager = h->levelObject()->GetComponent<KeyChainManager>();
        ASSERT_NE(manager, nullptr);
        mask = h->levelObject()->GetComponent<KeyChainDragManager>()->layerMask;
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    /// The key chain on top of the pile that hangs on `strip`.
    KeyChain* TopOn(engine::Transform* strip) {
        // Walks from the chain spawned last to the first. A chain counts only if it belongs to the
        // strip and the harness finds a point where it can be picked, so a covered one is passed
        // over. The result is null if none is left, and callers must check it.
        for (auto it = manager->spawned.rbegin(); it != manager->spawned.rend(); ++it)
            if ((*it)->parentStrip.get() == strip && harness::PickablePoint(*(*it)->gameObject(), mask))
                return it->get();
        return nullptr;
    }
    KeyChainManager* manager = nullptr;
    int mask = 0;
};

TEST_F(KeyChainTest, TheReleaseIsMeasuredAgainstTheStripNotTheHook) {
    engine::Transform* first = manager->strips[0].get();
    engine::Transform* second = manager->strips[1].get();
    KeyChain* chain = TopOn(first);
    ASSERT_NE(chain, nullptr);
    // On the other strip: a miss, although the hooks are close.
    ASSERT_TRUE(harness::CarryTo(*h, *chain->gameObject(), second->position(), mask));
    // The same chain is carried again below, so the miss must be over first; isClickable then
    // shows that it can be picked once more.
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_TRUE(chain->isClickable);
    // On its own strip, beside the hook: it jumps to its own hook and hangs 0.9 below it.
    ASSERT_TRUE(harness::CarryTo(*h, *chain->gameObject(), first->position() + engine::Vector3(-2.6f, 0.9f, 0.0f), mask));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_TRUE(chain->isPlaced);
    const engine::Vector3 hook = chain->finalPosition->position();
    // With a hook at height 4 the chain must rest at 3.1. It was dropped well to the side of the
    // strip, so this also shows that the landing place does not depend on the drop point.
    EXPECT_NEAR(glm::distance(chain->transform()->position(), hook - engine::Vector3(0.0f, 0.9f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(chain->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(KeyChainTest, EachChainTakesItsTypeFromItsSpritesNameAndTheFirstFiveHangOnTheFirstStrip) {
    ASSERT_EQ(manager->spawned.size(), 7u);
    // Listed in spawn order, which decides the strip too: indices 0 to 4 belong to the first
    // strip, 5 and 6 to the second.
    const KeyChainType expected[] = {KeyChainType::Orange, KeyChainType::Mustard, KeyChainType::Yellow,
                                     KeyChainType::Green, KeyChainType::Cyan, KeyChainType::LightBlue,
                                     KeyChainType::Purple};
    for (size_t i = 0; i < manager->spawned.size(); ++i) {
        const KeyChain* c = manager->spawned[i].get();
        EXPECT_EQ(c->keyChainType, expected[i]) << i;
        EXPECT_EQ(c->gameObject()->name, engine::EnumName(expected[i])) << i;
        EXPECT_EQ(c->parentStrip.get(), manager->strips[i < 5 ? 0 : 1].get()) << i;
    }
}

TEST_F(KeyChainTest, TheChainsJingleOnceEachASecondAfterTheStart) {
    EXPECT_EQ(h->soundsPlayed("Rings"), 0) << "under a second after the start";
    // The wait for the level in SetUp has used part of the first second, and 0.7 s more carries
    // the clock past it. Seven sounds are one for each chain; the 3 s after that would reveal a
    // repeat.
    h->Advance(0.7f);
    EXPECT_EQ(h->soundsPlayed("Rings"), 7);
    h->Advance(3.0f);
    EXPECT_EQ(h->soundsPlayed("Rings"), 7);
}

/// The spawn's data on a small copy of the level.
class KeyChainDataTest : public level_test::GameplayLevelTest {
protected:
    // Builds a level with lists of the given lengths and returns its manager, or null if the load
    // fails. All points share one hook and all strips one object, so only the list lengths vary.
    // The first sprite takes firstName, the others are named Green.
    KeyChainManager* Spawn(int chains, int charms, int strips, const std::string& firstName = "Orange") {
        std::string sprites, items, points, stripRefs;
        for (int i = 0; i < chains; ++i) {
            sprites += std::string(i ? ", " : "") + "\"shape:ring;r=40;name=" + (i ? "Green" : firstName) + "\"";
            points += std::string(i ? ", " : "") + R"({"ref": "Hook"})";
        }
        for (int i = 0; i < charms; ++i) items += std::string(i ? ", " : "") + "\"emoji:🍊@100\"";
        for (int i = 0; i < strips; ++i) stripRefs += std::string(i ? ", " : "") + R"({"ref": "Strip"})";
        // The template's own type is Red, a name Spawn gives to no sprite by default, so a chain
        // that kept the template's type can be told from one that read its sprite's name.
        const std::string json = R"({"name": "Chains", "components": [
            {"type": "Velmora.Trickset.KeyChain.KeyChainManager", "keyChainTemplate": {"ref": "Template"},
             "keyChainSprites": [)" + sprites + R"(], "keyChainItems": [)" + items + R"(],
             "keyChainPoints": [)" + points + R"(], "strips": [)" + stripRefs + R"(]}],
          "children": [
            {"name": "Template", "active": false, "components": [{"type": "SpriteRenderer"},
              {"type": "BoxCollider2D"}, {"type": "Velmora.Trickset.KeyChain.KeyChain",
               "keyChainType": "Red", "keyChainRenderer": {"ref": "Template"}}]},
            {"name": "Hook", "transform": {"position": [0, 4, 0]}},
            {"name": "Strip", "transform": {"position": [0, 4, 0]}}]})";
        engine::GameObject* root = h->LoadJson(json, "chains");
        h->Step(2);
        return root ? root->GetComponent<KeyChainManager>() : nullptr;
    }
};

TEST_F(KeyChainDataTest, ShortListsMakeOnlyWhatTheyReachWithOneErrorNamingTheField) {
    struct Case {
        const char* what;
        int chains, charms, strips;
        size_t made;
        const char* field;
    };
    // The shortest reach decides: three sprites with two charms make two chains; seven with one
    // strip make five, as a strip serves five; no strip makes none, though the charms suffice.
    for (const Case& c : {Case{"charms short", 3, 2, 1, 2, "keyChainItems"},
                          Case{"one strip for seven", 7, 7, 1, 5, "strips"},
                          Case{"no strip", 2, 2, 0, 0, "strips"}}) {
        const size_t errors = h->errors().size();
        KeyChainManager* m = Spawn(c.chains, c.charms, c.strips);
        ASSERT_NE(m, nullptr) << c.what;
        EXPECT_EQ(m->spawned.size(), c.made) << c.what;
        ASSERT_EQ(h->errors().size(), errors + 1) << c.what;
        EXPECT_NE(h->errors().back().find(c.field), std::string::npos) << h->errors().back();
        // The copy is destroyed and a frame run before the next case loads its own under the same
        // names.
        engine::Destroy(m->gameObject());
        h->Step();
    }
}

TEST_F(KeyChainDataTest, ASpriteNameThatIsNoTypeLeavesTheTemplatesTypeAndName) {
    KeyChainManager* m = Spawn(2, 2, 1, "Turquoise");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->spawned.size(), 2u);
    EXPECT_EQ(m->spawned[0]->keyChainType, KeyChainType::Red);
    EXPECT_NE(m->spawned[0]->gameObject()->name, "Turquoise");
    // One unknown name does not stop the spawn: the chain after it still reads its type from its
    // own sprite.
    EXPECT_EQ(m->spawned[1]->keyChainType, KeyChainType::Green);
}

}  // namespace
