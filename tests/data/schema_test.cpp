// Registration: what a component's description puts into the core type registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ComponentAlias.h"
#include "engine/data/ObjectReader.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

/// A game-side base class with its own fields, never registered by name.
class PieceBase : public Behaviour {
public:
    int points = 1;
    void Score() { ++points; }
    // Describes just what this class adds. Derived types reach these entries through their own
    // Base call, so the class works without a registered name.
    static void Describe(Schema<PieceBase>& s) {
        s.Base<Behaviour>();
        s.Field("points", &PieceBase::points);
        s.Method("Score", &PieceBase::Score);
    }
};

class Piece : public PieceBase {
public:
    std::string art;
    static void Describe(Schema<Piece>& s) {
        // This link is what makes "points" and "Score" available on Piece; without it only "art"
        // would be known.
        s.Base<PieceBase>();
        s.Field("art", &Piece::art);
        s.ExecutionOrder(-10);
    }
};

class SchemaTest : public DataTest {};

TEST_F(SchemaTest, AnAliasFindsTheTypeWhichKeepsItsNameAndIsListedOnce) {
    ComponentType& type = RegisterComponent<Piece>("Test.Piece");
    AddComponentAlias(type, "Test.PieceAgain");
    EXPECT_EQ(ComponentRegistry::Find("Test.PieceAgain"), &type);
    EXPECT_EQ(type.name, "Test.Piece");
    const auto all = ComponentRegistry::All();
    // The registry can find the type under two names, but a listing must show it once, or code
    // walking the list would handle it twice.
    EXPECT_EQ(std::count(all.begin(), all.end(), &type), 1);

    LogCapture capture;
    // PieceBase has no registered name, but it has a type entry that can be given an alias. The
    // name asked for belongs to Piece, so the call logs and changes nothing, as the lookup below
    // confirms.
    AddComponentAlias(ComponentRegistry::Of(typeid(PieceBase)), "Test.Piece");
    EXPECT_TRUE(capture.Contains("'Test.Piece' is already taken by another type"));
    EXPECT_EQ(ComponentRegistry::Find("Test.Piece"), &type);
}

TEST_F(SchemaTest, RegistrationFillsTheComponentType) {
    ComponentType& type = RegisterComponent<Piece>("Test.Piece");
    EXPECT_EQ(&RegisterComponent<Piece>("Test.Piece"), &type);  // registering again changes nothing
    EXPECT_EQ(ComponentRegistry::Find("Test.Piece"), &type);
    EXPECT_EQ(type.name, "Test.Piece");
    EXPECT_TRUE(type.create);
    EXPECT_TRUE(type.copyFields);
    EXPECT_TRUE(type.hasSchema);
    EXPECT_EQ(type.executionOrder, -10);
    // Only the direct base is listed. Behaviour is reached through the entry of PieceBase.
    ASSERT_EQ(type.bases.size(), 1u);
    EXPECT_EQ(type.bases[0], &ComponentRegistry::Of(typeid(PieceBase)));
}

TEST_F(SchemaTest, DerivedTypeReadsCopiesAndCallsWhatItsBasesDeclare) {
    RegisterComponent<Piece>("Test.Piece");
    LogCapture capture;
    // The three values come from three levels: "art" from Piece, "points" from PieceBase, and
    // "enabled" from above both.
    GameObject* tmpl = ObjectReader::ParsePrefab(
        R"({"name": "P", "components": [{"type": "Test.Piece", "art": "emoji:🧦", "points": 5, "enabled": false}]})",
        "piece.json");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(capture.lines().size(), 0u);
    auto* p = tmpl->GetComponent<Piece>();
    EXPECT_EQ(p->art, "emoji:🧦");
    EXPECT_EQ(p->points, 5);
    EXPECT_FALSE(p->enabled());

    GameObject* copy = Instantiate(tmpl);
    auto* c = copy->GetComponent<Piece>();
    // Copying must also walk the bases: 5 instead of the default 1 shows that the inherited field
    // was carried over.
    EXPECT_EQ(c->points, 5);
    EXPECT_EQ(c->art, "emoji:🧦");
    // Lookups by a base's name find the derived component.
    EXPECT_EQ(copy->GetComponentByName("Behaviour"), c);

    SceneEvent ev;
    // The listener names the derived type although Score is declared by its base, so the method
    // lookup has to climb. One call takes points from 5 to 6.
    ev.AddPersistentListener({Ref<GameObject>(copy), "Test.Piece", "Score", {}});
    ev.Invoke();
    EXPECT_EQ(c->points, 6);
}

}  // namespace
