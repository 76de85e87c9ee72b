/*
 * Reduces a level file to what the reader would not supply itself, and checks the result by
 * reading it again. FormatLevel parses the text and has ReadBack turn it into objects and back
 * into JSON; the Compactor then walks the original beside that written tree, so defaults are
 * judged by what was read, not by how the file spells it. The compact form goes through ReadBack
 * too, and only when both written trees are equal does Layout turn it into text.
 */
#include "tools/levelformat/LevelFormat.h"

#include <array>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/ObjectWriter.h"

namespace levelformat {

namespace {

using engine::Json;

// Object keys in the order a reader meets them; keys not listed follow in the author's order.
constexpr std::array<std::string_view, 9> kObjectKeys{"name",      "prefab", "active",     "tag",     "layer",
                                                       "transform", "fields", "components", "children"};

// The `nth` component of `type` in a written object, or null.
const Json* WrittenComponent(const Json& written, const std::string& type, int nth) {
    // Only a matching type lowers nth, because && tests the type first: with nth 1, the first
    // match is passed over and the second returned. The pointer leads into `written`, which must
    // outlive it.
    if (!written.contains("components")) return nullptr;
    for (const Json& c : written["components"])
        if (c.value("type", "") == type && nth-- == 0) return &c;
    return nullptr;
}

// The fields of a freshly added component of each type, as ObjectWriter writes them.
class Defaults {
public:
    const Json& Of(const std::string& type) {
        auto it = byType_.find(type);
        if (it != byType_.end()) return it->second;
        // Stays empty when the probe reads with errors or gives back no such component. That
        // result is cached as well, and no field of the type then counts as a default.
        Json fields = Json::object();
        const Json probe = {{"components", Json::array({Json{{"type", type}}})}};
        if (auto written = ReadBack(probe, "<defaults of " + type + ">"))
            if (const Json* c = WrittenComponent(*written, type, 0)) fields = *c;
        // A std::map does not move its entries, so references handed out earlier survive this
        // insertion.
        return byType_.emplace(type, std::move(fields)).first->second;
    }

private:
    std::map<std::string, Json> byType_;
};

// `v` without the "component" keys of references that read the same without them, as `written`
// (the same value written back) shows.
Json DropImpliedComponents(const Json& v, const Json& written) {
    if (v.is_object() && written.is_object()) {
        Json out = Json::object();
        for (auto it = v.begin(); it != v.end(); ++it) {
            // Both conditions matter: a "component" key without a "ref" beside it is ordinary data
            // and stays, and so does one the writer also spells out.
            if (it.key() == "component" && v.contains("ref") && !written.contains("component")) continue;
            out[it.key()] = written.contains(it.key()) ? DropImpliedComponents(it.value(), written[it.key()]) : it.value();
        }
        return out;
    }
    // Lists pair up by index, so lists of different lengths cannot be compared and the file's own
    // value is kept whole.
    if (v.is_array() && written.is_array() && v.size() == written.size()) {
        Json out = Json::array();
        for (size_t i = 0; i < v.size(); ++i) out.push_back(DropImpliedComponents(v[i], written[i]));
        return out;
    }
    return v;
}

// Walks two trees in step: `j` is the object as the file has it and supplies the values put out,
// `w` is the same object written back and only decides what may go. Where the two cannot be
// paired, the file's part is kept unchanged.
class Compactor {
public:
    Json Object(const Json& j, const Json& w) {
        if (!j.is_object() || !w.is_object()) return j;
        const bool copy = j.contains("prefab");
        Json out = Json::object();
        for (std::string_view k : kObjectKeys) {
            const std::string key(k);
            auto it = j.find(key);
            if (it == j.end()) continue;
            const Json& v = *it;
            // A copy's own values replace the prefab's, so even a default one says something.
            if (!copy && IsDefaultKey(key, v, w)) continue;
            Json value = v;
            if (key == "transform") value = Transform(v, w.value("transform", Json::object()), copy);
            else if (key == "fields" && copy) value = Overrides(v, w);
            else if (key == "components" && !copy) value = Components(v, w);
            else if (key == "children" && !copy) value = Children(v, w);
            // Runs after the value was compacted, so a transform left with no entries goes too. On
            // a copy, other empty values stay.
            if (value.is_structured() && value.empty() && (key == "transform" || !copy)) continue;
            out[key] = std::move(value);
        }
        // A listed key may be missing from `out` because it was dropped above; the IsObjectKey
        // test keeps it from coming back here.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!out.contains(it.key()) && !IsObjectKey(it.key())) out[it.key()] = it.value();
        return out;
    }

private:
    static bool IsObjectKey(const std::string& key) {
        for (std::string_view k : kObjectKeys)
            if (k == key) return true;
        return false;
    }

    static bool IsDefaultKey(const std::string& key, const Json& v, const Json& w) {
        if (key == "active") return v == true;
        if (key == "tag") return v == "Untagged";
        // A default layer is dropped only if the written tree has none either; one the writer
        // spells out stays.
        if (key == "layer") return !w.contains("layer") && (v == "Default" || v == 0);
        return false;
    }

    static Json Transform(const Json& v, const Json& w, bool copy) {
        if (!v.is_object()) return v;
        static const Json kIdentity = {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0}}, {"scale", {1, 1, 1}}};
        Json out = Json::object();
        for (auto& [key, identity] : kIdentity.items()) {
            auto it = v.find(key);
            if (it == v.end()) continue;
            // The pose is compared as read: a scale read as 1, 1, 1 goes, while a position read as
            // 0, 2, 0 stays in the file's own spelling.
            if (!copy && w.contains(key) && w[key] == identity) continue;
            out[key] = *it;
        }
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!out.contains(it.key()) && !kIdentity.contains(it.key())) out[it.key()] = it.value();
        return out;
    }

    Json Components(const Json& list, const Json& w) {
        if (!list.is_array()) return list;
        Json out = Json::array();
        std::map<std::string, int> seen;
        for (const Json& c : list) {
            const std::string type = c.is_object() ? c.value("type", "") : "";
            // Pairs components of one type by their order: the first asks for number 0, the second
            // for number 1. The count must rise for each one, or the second would be measured
            // against the first.
            const Json* wc = type.empty() ? nullptr : WrittenComponent(w, type, seen[type]++);
            if (!wc) {
                out.push_back(c);
                continue;
            }
            const Json& defaults = defaults_.Of(type);
            Json oc = Json::object();
            oc["type"] = type;
            for (auto it = c.begin(); it != c.end(); ++it) {
                const std::string& key = it.key();
                if (key == "type") continue;
                // A field the writer does not give back cannot be shown to be a default, so it
                // stays.
                if (!wc->contains(key)) {
                    oc[key] = it.value();
                    continue;
                }
                // Both sides come from the writer, so a default goes even if the file spells it
                // differently.
                if (defaults.contains(key) && defaults[key] == (*wc)[key]) continue;
                oc[key] = DropImpliedComponents(it.value(), (*wc)[key]);
            }
            out.push_back(std::move(oc));
        }
        return out;
    }

    // Each key of a copy's "fields" is taken as a component type and paired with the first
    // component of that type. Values equal to a default are kept; only implied "component" keys
    // go.
    static Json Overrides(const Json& fields, const Json& w) {
        if (!fields.is_object()) return fields;
        Json out = Json::object();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const Json* wc = WrittenComponent(w, it.key(), 0);
            out[it.key()] = wc ? DropImpliedComponents(it.value(), *wc) : it.value();
        }
        return out;
    }

    Json Children(const Json& list, const Json& w) {
        const Json none = Json::array();
        const Json& wk = w.contains("children") ? w["children"] : none;
        // Children pair by index, so a differing count would match the wrong objects; the whole
        // list then stays as it is.
        if (!list.is_array() || list.size() != wk.size()) return list;
        Json out = Json::array();
        for (size_t i = 0; i < list.size(); ++i) out.push_back(Object(list[i], wk[i]));
        return out;
    }

    Defaults defaults_;
};

// The first place where two written trees differ, as a JSON path.
std::string FirstDifference(const Json& a, const Json& b, const std::string& at) {
    // Ends the walk at scalars and at values of different type or size. The equality test still
    // decides, as 1 and 1.0 differ in type but compare equal and so give no path.
    if (a.type() != b.type() || a.size() != b.size() || !a.is_structured()) return a == b ? "" : at;
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (auto d = FirstDifference(a[i], b[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
        return "";
    }
    // Sizes are equal here, so looking for a's keys in b is enough to find a missing one. A layer
    // that differs in the second child gives "$.children[1].layer".
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!b.contains(it.key())) return at + "." + it.key();
        if (auto d = FirstDifference(it.value(), b[it.key()], at + "." + it.key()); !d.empty()) return d;
    }
    return "";
}

}  // namespace

std::optional<Json> ReadBack(const Json& prefab, std::string_view file) {
    engine::LogCapture capture;  // counts the read's errors; they are still logged
    // The capture has to exist before this call, or the errors of the read would go uncounted. A
    // root returned along with errors is refused too.
    engine::GameObject* root = engine::ObjectReader::ReadPrefab(prefab, file);
    if (!root || capture.Count(engine::LogLevel::Error) > 0) return std::nullopt;
    return engine::ObjectWriter::WritePrefab(*root);
}

std::optional<std::string> FormatLevel(std::string_view text, std::string_view file, int width) {
    Json original;
    if (!engine::detail::ParseJson(text, file, original)) return std::nullopt;
    const std::optional<Json> read = ReadBack(original, file);
    if (!read) {
        engine::LogError("{}: reads with errors; fix them first, the file is left as it is", file);
        return std::nullopt;
    }
    // Compactor is made anew for each file, so its cached defaults last for one call.
    const Json compact = Compactor().Object(original, *read);
    const std::optional<Json> again = ReadBack(compact, file);
    // The missing value is tested first, since comparing needs both trees; the message below makes
    // the same distinction.
    if (!again || *again != *read) {
        engine::LogError("{}: the compact form would read differently (at {}); the file is left as it is", file,
                         again ? FirstDifference(*read, *again, "$") : "a read error");
        return std::nullopt;
    }
    return Layout(compact, width);
}

}  // namespace levelformat
