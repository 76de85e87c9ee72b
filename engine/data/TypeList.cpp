/*
 * Turns the text of an enumeration's member list into name and value pairs, which RegisterOne
 * stores in the enumeration's table. The text is cut at commas, and a running counter supplies the
 * values not spelled out.
 */
#include "engine/data/TypeList.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<std::pair<std::string, long long>> ParseEnumMembers(std::string_view members) {
    std::vector<std::pair<std::string, long long>> out;
    long long next = 0;
    while (!members.empty()) {
        const std::size_t comma = members.find(',');
        const std::string_view item = Trim(members.substr(0, comma));
        members = comma == std::string_view::npos ? std::string_view() : members.substr(comma + 1);
        if (item.empty()) continue;
        std::string_view name = item;
        if (const std::size_t eq = item.find('='); eq != std::string_view::npos) {
            name = Trim(item.substr(0, eq));
            const std::string_view value = Trim(item.substr(eq + 1));
            long long v = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // from_chars stops at the first character it cannot use, so "0x10" parses as 0 and
            // ends at the x; the second test rejects it. The member is still kept, with the
            // counter's value.
            if (ec != std::errc() || end != value.data() + value.size())
                LogError("Enumeration member '{}' has a value that is not a plain number: '{}'", name, value);
            else
                next = v;
        }
        out.emplace_back(std::string(name), next++);
    }
    return out;
}

}  // namespace engine::detail
