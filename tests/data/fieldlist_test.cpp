// A Describe written as one list of data names over a table of what a shared base offers: the
// list's order and spelling become the type's, unknown names are errors, and only what the list
// names loads and survives a copy.
#include <gtest/gtest.h>

#include "engine/data/FieldList.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"
#include "tests/data/DataFixture.h"

using namespace engine;

namespace {

/// A kit's shared base: it offers its members, each copy picks.
class KitBase : public Behaviour {
public:
    int counter = 0;
    float reach = 0.5f;
    bool spare = false;
    int calls = 0;
    void Bump() { ++calls; }

    template <typename Copy>
    static FieldTable<Copy> Fields() {
        FieldTable<Copy> t;
        t.template Base<Behaviour>()
            .Field("counter", &KitBase::counter)
            .Field("requiredDistance", &KitBase::reach)  // offered under its data name
            .Field("spare", &KitBase::spare)
            .Method("Bump", &KitBase::Bump);
        return t;
    }
};

class KitCopy : public KitBase {
public:
    std::string own;
    static void Describe(Schema<KitCopy>& s) {
        Fields<KitCopy>().Field("own", &KitCopy::own).Declare(s, "own _counter  requiredDistance Bump()");
    }
};

class KitTypo : public KitBase {
public:
    static void Describe(Schema<KitTypo>& s) { Fields<KitTypo>().Declare(s, "counter countr Bunp() spare()"); }
};

std::vector<std::string> FieldNames(const TypeSchema& schema) {
    std::vector<std::string> names;
    for (const auto& f : schema.fields()) names.push_back(f->name());
    return names;
}

class FieldListTest : public datatest::DataTest {};

TEST_F(FieldListTest, TheListGivesTheOrderAndSpellingAndOnlyItsNamesLoadAndSurviveACopy) {
    const ComponentType& type = RegisterComponent<KitCopy>("Test.KitCopy");
    const auto& schema = *static_cast<const TypeSchema*>(type.schema.get());
    EXPECT_EQ(FieldNames(schema), (std::vector<std::string>{"own", "_counter", "requiredDistance"}));
    void* at = nullptr;
    EXPECT_NE(schema.FindMethod("Bump", at), nullptr);
    EXPECT_NE(schema.FindField("enabled", at), nullptr);  // the base the table names

    LogCapture capture;
    GameObject* tmpl = ObjectReader::ParsePrefab(
        R"({"name": "K", "components": [{"type": "Test.KitCopy", "own": "x", "_counter": 3,
            "requiredDistance": 2.5, "spare": true}]})",
        "kit.json");
    ASSERT_NE(tmpl, nullptr);
    auto* k = tmpl->GetComponent<KitCopy>();
    EXPECT_EQ(k->own, "x");
    EXPECT_EQ(k->counter, 3);
    EXPECT_FLOAT_EQ(k->reach, 2.5f);
    EXPECT_FALSE(k->spare);  // offered, not named: an unknown field of this copy
    EXPECT_TRUE(capture.Contains("spare", LogLevel::Warning));

    k->spare = true;  // set in code: not declared, so a copy has the constructor's value
    GameObject* copy = Instantiate(tmpl);
    auto* c = copy->GetComponent<KitCopy>();
    EXPECT_EQ(c->counter, 3);
    EXPECT_FLOAT_EQ(c->reach, 2.5f);
    EXPECT_FALSE(c->spare);
}

TEST_F(FieldListTest, ANameTheTableDoesNotOfferIsOneErrorEachAndTheRestIsDeclared) {
    LogCapture capture;
    const ComponentType& type = RegisterComponent<KitTypo>("Test.KitTypo");
    const auto& schema = *static_cast<const TypeSchema*>(type.schema.get());
    EXPECT_EQ(FieldNames(schema), std::vector<std::string>{"counter"});
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains("Test.KitTypo: no field 'countr'", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Test.KitTypo: no method 'Bunp'", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Test.KitTypo: no method 'spare'", LogLevel::Error));  // a field is no method
}

}  // namespace
