/*
 * Converts names, numbers and raw JSON text into the forms that the data layer's readers, writers
 * and log messages share. The functions keep no state between calls. Failure is reported in two
 * ways: the number reader hands its reason back to the caller, while the JSON parser logs the
 * reason itself and returns false. Type names are demangled here into the dotted spelling that the
 * short-name helper then cuts at the last dot.
 */
#include "engine/data/DataText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/core/FiniteFloat.h"

namespace engine::detail {

std::string Printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        // The unsigned loop variable matters: bytes from 0x80 up would be negative as signed char
        // and get escaped, breaking UTF-8 text. A newline comes out as \x0a.
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    return out;
}

std::string ShortTypeName(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string DemangledName(const std::type_info& type) { return DemangledName(type.name()); }

std::string DemangledName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // This view points into the buffer owned by raw, or at the mangled input when demangling
    // fails, so raw must live until the copy is done.
    const std::string_view full = status == 0 && raw ? raw.get() : mangled;
    std::string name;
    name.reserve(full.size());
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += full[i];
        }
    }
    return name;
}

const char* JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

Json FloatToJson(float value) {
    // JSON has no spelling for NaN or infinity, so these become null.
    if (!std::isfinite(value)) return nullptr;
    char buf[32];
    // Widening 0.1f straight to double would be written as 0.10000000149011612. Going through the
    // shortest float text "0.1" gives the double that prints as 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d = value;
    std::from_chars(buf, res.ptr, d);
    return d;
}

bool NumberToFloat(const Json& j, float& out, std::string& why) {
    if (!j.is_number()) {
        why = fmt::format("expected a number, got {}", JsonKindName(j));
        return false;
    }
    const double d = j.get<double>();
    if (math::ToFiniteFloat(d, out)) return true;
    why = fmt::format("{} is out of range for a float", d);
    return false;
}

bool ParseJson(std::string_view text, std::string_view file, Json& out) {
    // A number beyond a double (1e400) reads as null, so its field is reported, not the whole file.
    std::string bytes(text);
    NullOverflowingNumbers(bytes);
    try {
        out = Json::parse(bytes);
        return true;
    } catch (const Json::parse_error& e) {
        std::string why = e.what();
        // The library's message starts with a bracketed exception id; only the text after the
        // first "] " is useful in the log.
        if (auto at = why.find("] "); at != std::string::npos) why.erase(0, at + 2);
        LogError("{}: bad JSON: {}", file, why);
    } catch (const std::exception& e) {
        LogError("{}: bad JSON: {}", file, e.what());
    }
    out = nullptr;
    return false;
}

}  // namespace engine::detail
