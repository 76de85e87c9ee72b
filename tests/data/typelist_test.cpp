// Registration from type lists: data names from qualified C++ names, enumerations with their
// member names, explicit names, and one type per data name.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/data/TypeList.h"

namespace Game::Level {
// Values follow the C++ rule: a member without a value is one more than the member before it. So
// pop is 0 + 1 = 1 and last is 5 + 1 = 6.
TRICKSET_ENUM(Clip, none = 0, pop, drop = 5, last)
class Piece : public engine::Component {
public:
    static void Describe(engine::Schema<Piece>& s) { s.Base<engine::Component>(); }
};
class Other : public engine::Component {};
}  // namespace Game::Level

class GlobalPiece : public engine::Component {};
class Impostor : public engine::Component {};

namespace {

TEST(TypeList, ComponentsTakeTheirQualifiedNamesAndEnumsTheirMembers) {
    // One list may mix enumerations, components named after their C++ scope, and components given
    // an explicit name through Named.
    engine::RegisterTypes(engine::TypeList<Game::Level::Clip, Game::Level::Piece,
                                           engine::Named<GlobalPiece, "Pieces.Global">>{});
    EXPECT_EQ(engine::ComponentRegistry::Find("Game.Level.Piece"),
              &engine::ComponentRegistry::Of(typeid(Game::Level::Piece)));
    EXPECT_EQ(engine::ComponentRegistry::Find("Pieces.Global"), &engine::ComponentRegistry::Of(typeid(GlobalPiece)));
    // The name is built from the type alone, with dots in place of the scope marks; Other need not
    // be registered for this.
    EXPECT_EQ(engine::QualifiedDataName<Game::Level::Other>(), "Game.Level.Other");

    const engine::EnumTable* table = engine::detail::FindEnumTable(typeid(Game::Level::Clip));
    ASSERT_NE(table, nullptr);
    struct Case { const char* name; long long value; };
    for (const Case& c : {Case{"none", 0}, Case{"pop", 1}, Case{"drop", 5}, Case{"last", 6}}) {
        // No member has the value -1, so a lookup that reported success without writing a value
        // would fail the comparison.
        long long v = -1;
        EXPECT_TRUE(table->ValueOf(c.name, v)) << c.name;
        EXPECT_EQ(v, c.value) << c.name;
    }
    EXPECT_EQ(static_cast<long long>(Game::Level::Clip::last), 6);  // the names count as C++ does
}

TEST(TypeList, ASecondTypeUnderATakenDataNameIsRefusedWithOneError) {
    // The first type takes the name before the capture opens, so the capture sees the second
    // registration alone.
    engine::RegisterTypes(engine::TypeList<engine::Named<Game::Level::Other, "Pieces.Taken">>{});
    engine::LogCapture capture;
    engine::RegisterTypes(engine::TypeList<engine::Named<Impostor, "Pieces.Taken">>{});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("'Pieces.Taken' is already taken"));
    // The first holder keeps the name; a refused registration must not replace it, or data written
    // for Other would create an Impostor.
    EXPECT_EQ(engine::ComponentRegistry::Find("Pieces.Taken"), &engine::ComponentRegistry::Of(typeid(Game::Level::Other)));
    // Registering the same type again is harmless.
    engine::LogCapture again;
    // The clash is judged by type, not by name alone: the same name with the same type is accepted
    // without an error, so a list may be registered repeatedly.
    engine::RegisterTypes(engine::TypeList<engine::Named<Game::Level::Other, "Pieces.Taken">>{});
    EXPECT_EQ(again.Count(engine::LogLevel::Error), 0);
}

}  // namespace
