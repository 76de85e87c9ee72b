#pragma once
// A small JSON reader for recipe files: the tool links no third-party library.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace soundsynth {

/// One parsed JSON value. Objects keep their keys sorted, so Serialize() gives the same text for
/// the same content however the file is laid out.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
    /// The member `key` of an object, or null when absent (or when this is not an object).
    const JsonValue* Find(const std::string& key) const;
    /// Compact text with sorted keys and shortest round-trip numbers.
    std::string Serialize() const;
};

/// Parses `text` into `out`. On failure returns false with "line L, column C: reason" in `error`.
/// Duplicate object keys are an error.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

}  // namespace soundsynth
