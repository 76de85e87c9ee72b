#pragma once
// Registration from one list of types: each component under its C++ qualified name
// (Velmora::Trickset::NailPaint::NailInfo is "Velmora.Trickset.NailPaint.NailInfo" in data), each
// enumeration declared with TRICKSET_ENUM under its member names, so no name is typed twice.
//
//   TRICKSET_ENUM(SFX, shoeDrop, needleCushion)
//   using Types = engine::TypeList<SFX, PuzzleInfo, PuzzleDragManager>;
//   engine::RegisterTypes(Types{});
//
// A type whose data name must differ from its C++ name (a global-namespace name of the data that
// another level's class also wants) is listed as engine::Named<T, "DataName">. A data name can
// belong to one type only: the registry keeps the first and logs an error for the second.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/data/DataText.h"
#include "engine/data/EnumNames.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"


namespace engine {

template <typename... Ts>
struct TypeList {};

/// A string usable as a template argument.
template <std::size_t N>
struct FixedName {
    char text[N]{};
    constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

/// A component listed under a data name of its own instead of its qualified C++ name.
template <typename T, FixedName Name>
struct Named {};

namespace detail {
/// Names and values of "a, b = 4, c" (values count on from the one before).
std::vector<std::pair<std::string, long long>> ParseEnumMembers(std::string_view members);

template <typename T>
struct RegisterOne {
    static void Run() {
        if constexpr (std::is_enum_v<T>) {
            EnumTable table;
            table.qualifiedName = DemangledName(typeid(T));
            table.typeName = ShortTypeName(table.qualifiedName);
            table.entries = ParseEnumMembers(TricksetEnumMembers(T{}));
            SetEnumTable(typeid(T), std::move(table));
        } else {
            RegisterComponent<T>(DemangledName(typeid(T)));  // "A::B::C" spelled "A.B.C"
        }
    }
};

template <typename T, FixedName Name>
struct RegisterOne<Named<T, Name>> {
    static void Run() { RegisterComponent<T>(std::string(Name.view())); }
};
}  // namespace detail

/// The data name a component gets from its C++ qualified name.
template <typename T>
std::string QualifiedDataName() {
    return detail::DemangledName(typeid(T));
}

/// Registers every type of the list; registering again is harmless.
template <typename... Ts>
void RegisterTypes(TypeList<Ts...>) {
    (detail::RegisterOne<Ts>::Run(), ...);
}

}  // namespace engine
