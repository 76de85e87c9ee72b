/*
 * Turns remote text into typed values, strictly: a text is accepted whole or rejected with an
 * empty optional, and bad input is not reported by exception. Scalars go through Trim and
 * from_chars, lists through ParseJson and JsonInt, and the list parsers also put the reason for a
 * rejection in `error`. Text length and list size are capped. Meaning is not judged here, so a
 * negative level or delay passes and is left to the caller.
 */
#include "ads/config/RemoteValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace remote_values {

namespace {

std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    // from_chars does not accept a leading plus, so one is removed: "+5" reads as 5. "+-5" and a
    // lone "+" are left as they are and fail to parse.
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    return t;
}

template <typename T> std::optional<T> Parse(std::string_view text) {
    // Checked before trimming, so surrounding spaces count towards the limit.
    if (text.size() > kMaxTextLength) return std::nullopt;
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);  // locale-independent
    // Overflow sets `ec`, and leftover characters leave `ptr` short of the end. As an int, both
    // "20s" and "20.5" are therefore rejected rather than read as 20.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // from_chars also reads "inf" and "nan", which must not get into settings.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxTextLength) {
        error = fmt::format("the value is longer than {} characters", kMaxTextLength);
        return std::nullopt;
    }
    // The final false turns exceptions off; bad text then yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

std::optional<int> JsonInt(const nlohmann::json& v) {
    // A number written with a fraction is a float in JSON, so 2.0 is rejected even though its
    // value is whole.
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        // Large unsigned values are checked in their own type, because they wrap in `n`:
        // 18446744073709551615 would become -1 and pass the range check below.
        if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (text.size() > kMaxTextLength) return std::nullopt;
    std::string t(Trim(text));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

// An empty outer optional means the text was rejected; an empty inner one stands for a null
// record. A missing or null field keeps the struct's default, so {"levelNumber":5} gives level 5
// with 20 s. One malformed record rejects the whole list.
std::optional<std::vector<std::optional<LevelBasedAdDelay>>> ParseLevelDelays(std::string_view text, std::string& error) {
    auto doc = ParseJson(text, error);
    if (!doc) return std::nullopt;
    std::vector<std::optional<LevelBasedAdDelay>> out;
    // A JSON null counts as an empty list, not as an error.
    if (doc->is_null()) return out;
    if (!doc->is_array()) {
        error = "expected a JSON array of records";
        return std::nullopt;
    }
    if (doc->size() > kMaxListLength) {
        error = fmt::format("more than {} records", kMaxListLength);
        return std::nullopt;
    }
    for (const auto& item : *doc) {
        if (item.is_null()) {
            out.emplace_back(std::nullopt);
            continue;
        }
        if (!item.is_object()) {
            error = "a record is not a JSON object";
            return std::nullopt;
        }
        LevelBasedAdDelay record;
        if (auto it = item.find("levelNumber"); it != item.end() && !it->is_null()) {
            auto n = JsonInt(*it);
            if (!n) {
                error = "\"levelNumber\" is not an integer in range";
                return std::nullopt;
            }
            record.levelNumber = *n;
        }
        if (auto it = item.find("adDelay"); it != item.end() && !it->is_null()) {
            if (!it->is_number()) {
                error = "\"adDelay\" is not a number";
                return std::nullopt;
            }
            const double d = it->get<double>();
            // 1e39 is finite as a double but does not fit a float, and converting it would be
            // undefined.
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                error = "\"adDelay\" is out of range";
                return std::nullopt;
            }
            record.adDelay = static_cast<float>(d);
        }
        out.emplace_back(record);
    }
    return out;
}

// All or nothing: [6,"16"] yields no list, not just the 6.
std::optional<std::vector<int>> ParseIntArray(std::string_view text, std::string& error) {
    auto doc = ParseJson(text, error);
    if (!doc) return std::nullopt;
    std::vector<int> out;
    if (doc->is_null()) return out;
    if (!doc->is_array()) {
        error = "expected a JSON array of integers";
        return std::nullopt;
    }
    if (doc->size() > kMaxListLength) {
        error = fmt::format("more than {} elements", kMaxListLength);
        return std::nullopt;
    }
    for (const auto& item : *doc) {
        auto n = JsonInt(item);
        if (!n) {
            error = "an element is not an integer in range";
            return std::nullopt;
        }
        out.push_back(*n);
    }
    return out;
}

// Writes three decimals, then strips trailing zeros: 12.5 goes from "12.500" to "12.5", and 100
// from "100.000" to "100", since the point stops the stripping.
std::string FormatDelay(float seconds) {
    std::string s = fmt::format("{:.3f}", seconds);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0001 rounds to "-0.000" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace remote_values
