#pragma once
// Small text helpers shared by the data layer's readers and writers.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/Json.h"

namespace engine::detail {

/// Escapes control characters so that a hostile path or name cannot forge log lines.
std::string Printable(std::string_view s);
/// Last dotted segment of a type name ("Velmora.Trickset.X.ShoeInfo" -> "ShoeInfo").
std::string ShortTypeName(std::string_view name);
/// Readable C++ type name with "::" written as "." (the data layer's spelling of namespaces).
std::string DemangledName(const std::type_info& type);
/// Same, from a mangled name (std::type_index::name()).
std::string DemangledName(const char* mangled);
/// What kind of JSON value this is, for "expected X, got Y" messages.
const char* JsonKindName(const Json& j);
/// A float as the shortest decimal that reads back to the same float (0.1f is written 0.1).
Json FloatToJson(float value);
/// A JSON number as a finite float; false with `why` set when it is not a number or lies beyond
/// a float's range (1e39 would become infinity).
bool NumberToFloat(const Json& j, float& out, std::string& why);
/// JSON parse with one error on failure: "<file>: bad JSON: <where and why>".
bool ParseJson(std::string_view text, std::string_view file, Json& out);

}  // namespace engine::detail
