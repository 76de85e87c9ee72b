// Component lookups by exact type, base type and interface, asked in any order: the answers
// learnt for one type never leak into another's.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Tagged {
    virtual ~Tagged() = default;
};
class Base : public Behaviour {};
class Left final : public Base, public Tagged {};
class Right final : public Base {};
class Plain final : public Component {};

class LookupTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(LookupTest, BaseAndInterfaceLookupsFindOnlyWhatIsOfThatType) {
    GameObject* a = GameObject::Create("A");
    Plain* plainA = a->AddComponent<Plain>();
    Right* right = a->AddComponent<Right>();
    GameObject* b = GameObject::Create("B");
    Left* left = b->AddComponent<Left>();

    for (int round = 0; round < 2; ++round) {  // the second round is answered from what was learnt
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Base>(), right);
        EXPECT_EQ(b->GetComponent<Base>(), left);
        EXPECT_EQ(a->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(b->GetComponent<Tagged>(), static_cast<Tagged*>(left));
        EXPECT_EQ(a->GetComponent<Left>(), nullptr);
        EXPECT_EQ(b->GetComponent<Right>(), nullptr);
        EXPECT_EQ(a->GetComponent<Component>(), a->transform()) << "the transform comes first";
        EXPECT_EQ(a->GetComponent<Plain>(), plainA);
        EXPECT_EQ(a->GetComponents<Behaviour>(), (std::vector<Behaviour*>{right}));
        EXPECT_EQ(b->GetComponents<Component>().size(), 2u);
    }
    // Another object of an already asked type gets the same answers.
    GameObject* c = GameObject::Create("C");
    Left* left2 = c->AddComponent<Left>();
    EXPECT_EQ(c->GetComponent<Base>(), left2);
    EXPECT_EQ(c->GetComponent<Tagged>(), static_cast<Tagged*>(left2));
    EXPECT_EQ(c->GetComponent<Right>(), nullptr);
}

}  // namespace
